// A prefix animation on a sprite widget that takes its sprites from the atlas manager (the room's simple loops).
#pragma once

#include <vector>

#include "presentation/animation/prefix_animation.h"
#include "presentation/atlas_manager.h"

namespace gh {

class CustomSpriteAnimationV2 : public PrefixAnimation {
 public:
  int frames() const override { return static_cast<int>(mSprites.size()); }
  void RebuildSpriteList() override;

  gh::AtlasType AtlasType = gh::AtlasType::RoomItems;
  std::vector<const SpriteDef*> mSprites;

 protected:
  void ShowSprite(int i, bool resize) override;
  void RenameShown(std::string_view from, std::string_view to) override;
};

}  // namespace gh
