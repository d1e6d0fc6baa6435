/*
 * Converts a baked index into the renderer's atlas: page rectangles stay in pixels, while sizes,
 * pivots and slice borders become interface units.
 */
#include "engine/render/atlas_def.h"

#include "engine/assets/atlas_index.h"

namespace gh {

AtlasDef AtlasDef::FromIndex(const AtlasIndex& index) {
  AtlasDef atlas;
  atlas.premultiplied = index.premultiplied;
  for (const AtlasPage& page : index.pages) atlas.pages.push_back(page.file);
  for (const auto& [name, sprite] : index.sprites) {
    // One factor per sprite scales size, pivot and borders alike, keeping them in proportion.
    const float k = sprite.UnitScale();
    atlas.sprites.push_back(
        {name,
         sprite.page,
         sprite.x,
         sprite.y,
         sprite.w,
         sprite.h,
         {sprite.width * k, sprite.height * k},
         {sprite.pivotX * k, sprite.pivotY * k},
         {sprite.sliceLeft * k, sprite.sliceTop * k, sprite.sliceRight * k, sprite.sliceBottom * k}});
  }
  return atlas;
}

}  // namespace gh
