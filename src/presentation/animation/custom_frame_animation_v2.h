// A frame-list animation on a sprite widget that takes its sprites from the atlas manager: the room's animated
// items, the character's rigs and the pets. Listeners hear each time the list runs out, and may restart it.
#pragma once

#include "engine/scene/event.h"
#include "presentation/animation/frame_list_animation.h"
#include "presentation/atlas_manager.h"

namespace gh {

class CustomFrameAnimationV2 : public FrameListAnimation {
 public:
  gh::AtlasType AtlasType = gh::AtlasType::RoomItems;
  // Off: the frames advance and currentFrame follows, but the widget keeps its sprite.
  bool SetSprite = true;
  Event<CustomFrameAnimationV2&> OnDonePlaying;

 protected:
  void ShowSprite(const std::string& spriteName) override;
  void RenameShown(std::string_view from, std::string_view to) override;
  bool RanOut() override;
};

}  // namespace gh
