// Gives the widget on its node (a particle spray, say) a material of its own with a fixed place in the draw queue,
// so that it draws over the interface it flies across. Reset makes a fresh copy after someone changed the material.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace gh {

// The drawing state a widget shares with others until it gets a copy: its place in the draw queue.
struct RenderMaterial {
  int renderQueue = 0;
};

class SetRenderQueue : public Component {
 public:
  int renderQueue = 4000;
  std::unique_ptr<RenderMaterial> mMat;

  void Reset();
  void OnShown() override { Reset(); }
  void Setup() override { Reset(); }
};

}  // namespace gh
