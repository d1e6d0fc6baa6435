/*
 * Puts named sprites on the widget straight from its own atlas, with no manager between; a rename
 * takes the new sprite's native size even when makePixelPerfect is off.
 */
#include "presentation/animation/custom_frame_animation.h"

#include "engine/ui/sprite.h"

namespace gh {

void CustomFrameAnimation::ShowSprite(const std::string& spriteName) {
  if (!mSprite) return;
  mSprite->SetSprite(spriteName);
  if (makePixelPerfect) mSprite->MakeNativeSize();
}

void CustomFrameAnimation::RenameShown(std::string_view from, std::string_view to) {
  if (!mSprite) return;
  mSprite->SetSprite(ReplaceAllText(mSprite->sprite_name(), from, to));
  mSprite->MakeNativeSize();
}

}  // namespace gh
