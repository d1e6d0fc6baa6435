// A prefix animation on a sprite widget that plays the names of the widget's own atlas (the drone's box opening).
#pragma once

#include <vector>

#include "presentation/animation/prefix_animation.h"

namespace gh {

class CustomSpriteAnimation : public PrefixAnimation {
 public:
  int frames() const override { return static_cast<int>(mSpriteNames.size()); }
  void RebuildSpriteList() override;

  std::vector<std::string> mSpriteNames;
  bool makePixelPerfect = true;

 protected:
  void ShowSprite(int i, bool resize) override;
  void RenameShown(std::string_view from, std::string_view to) override;
};

}  // namespace gh
