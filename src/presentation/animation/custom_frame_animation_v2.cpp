/*
 * Routes frame and renamed sprites through the AtlasManager, so without an instance the widget
 * keeps what it shows.
 */
#include "presentation/animation/custom_frame_animation_v2.h"

#include "engine/ui/sprite.h"

namespace gh {

void CustomFrameAnimationV2::ShowSprite(const std::string& spriteName) {
  if (!SetSprite || !mSprite) return;
  if (AtlasManager* atlases = AtlasManager::Instance())
    atlases->Show(*mSprite, AtlasType, atlases->GetSprite(AtlasType, spriteName));
}

void CustomFrameAnimationV2::RenameShown(std::string_view from, std::string_view to) {
  // A widget that shows nothing has no name to rename; the frames still are.
  if (!mSprite || mSprite->sprite_name().empty()) return;
  if (AtlasManager* atlases = AtlasManager::Instance()) {
    const std::string name = ReplaceAllText(mSprite->sprite_name(), from, to);
    atlases->Show(*mSprite, AtlasType, atlases->GetSprite(AtlasType, name));
  }
}

// Listeners run before mActive is read: one that calls Reset makes it true again, and Step then
// leaves the node visible.
bool CustomFrameAnimationV2::RanOut() {
  OnDonePlaying.Raise(*this);
  return !mActive;
}

}  // namespace gh
