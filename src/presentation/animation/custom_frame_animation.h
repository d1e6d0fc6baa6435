// A frame-list animation on a sprite widget that picks its sprites by name inside the widget's own atlas (the
// drone, its box, the time-travel lightning). It may size the widget to each sprite.
#pragma once

#include "presentation/animation/frame_list_animation.h"

namespace gh {

class CustomFrameAnimation : public FrameListAnimation {
 public:
  std::string AnimName = "Not Set";
  bool makePixelPerfect = true;

 protected:
  void ShowSprite(const std::string& spriteName) override;
  void RenameShown(std::string_view from, std::string_view to) override;
};

}  // namespace gh
