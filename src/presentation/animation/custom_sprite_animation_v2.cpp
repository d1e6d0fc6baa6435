/*
 * Collects sprite definitions by prefix from the AtlasManager and shows them by index through it,
 * leaving the resize request unused.
 */
#include "presentation/animation/custom_sprite_animation_v2.h"

#include <algorithm>

#include "engine/render/atlas_def.h"
#include "engine/ui/sprite.h"
#include "presentation/animation/frame_list_animation.h"

namespace gh {

void CustomSpriteAnimationV2::RebuildSpriteList() {
  FindTarget();
  mSprites.clear();
  AtlasManager* atlases = AtlasManager::Instance();
  if (!mSprite || !atlases) return;
  mSprites = atlases->GetSpritesByPrefix(AtlasType, namePrefix);
  // Names compare as text, which sets the order of play: "box10" comes before "box2", so numbered
  // sprites need leading zeros.
  std::sort(mSprites.begin(), mSprites.end(), [](const SpriteDef* a, const SpriteDef* b) { return a->name < b->name; });
}

void CustomSpriteAnimationV2::ShowSprite(int i, bool) {
  if (!mSprite || i < 0 || i >= frames()) return;
  if (AtlasManager* atlases = AtlasManager::Instance())
    atlases->Show(*mSprite, AtlasType, mSprites[static_cast<size_t>(i)]);
}

void CustomSpriteAnimationV2::RenameShown(std::string_view from, std::string_view to) {
  AtlasManager* atlases = AtlasManager::Instance();
  // A widget with no sprite name has nothing to look up, so it is left alone.
  if (!mSprite || !atlases || mSprite->sprite_name().empty()) return;
  atlases->Show(*mSprite, AtlasType, atlases->GetSprite(AtlasType, ReplaceAllText(mSprite->sprite_name(), from, to)));
}

}  // namespace gh
