/*
 * Fills the prefix animation's list with names from the widget's atlas and shows them by index.
 */
#include "presentation/animation/custom_sprite_animation.h"

#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_library.h"
#include "presentation/animation/frame_list_animation.h"

namespace gh {

void CustomSpriteAnimation::RebuildSpriteList() {
  FindTarget();
  mSpriteNames.clear();
  SpriteLibrary* library = scene().Find<SpriteLibrary>();
  // The list is already cleared here, so a missing widget, library or atlas leaves zero frames and
  // Step does nothing.
  if (!mSprite || !library || mSprite->atlas().empty()) return;
  mSpriteNames = library->Names(mSprite->atlas(), namePrefix);  // sorted as text
}

void CustomSpriteAnimation::ShowSprite(int i, bool resize) {
  if (!mSprite || i < 0 || i >= frames()) return;
  mSprite->SetSprite(mSpriteNames[static_cast<size_t>(i)]);
  // Step passes resize as false, so during play makePixelPerfect alone decides; Reset forces the
  // size.
  if (resize || makePixelPerfect) mSprite->MakeNativeSize();
}

void CustomSpriteAnimation::RenameShown(std::string_view from, std::string_view to) {
  if (!mSprite) return;
  mSprite->SetSprite(ReplaceAllText(mSprite->sprite_name(), from, to));
  mSprite->MakeNativeSize();
}

}  // namespace gh
