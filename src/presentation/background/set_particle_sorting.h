// Draws the particle spray on its node in the order of an interface panel, so that it sits among that panel's
// widgets instead of behind or over all of them.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Panel;

class SetParticleSorting : public Component {
 public:
  Handle<Panel> PanelSort;

  void Setup() override { Apply(); }
  void OnShown() override { Apply(); }

 private:
  void Apply();
};

}  // namespace gh
