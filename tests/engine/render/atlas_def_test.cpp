/*
 * Checks that a baked atlas index becomes an atlas definition whose pages are plain paths and
 * whose sizes and pivots are in interface units, while pixel measures and slices carry over
 * unchanged.
 */
#include "engine/render/atlas_def.h"

#include <gtest/gtest.h>

#include "engine/assets/atlas_index.h"

namespace gh {
namespace {

TEST(AtlasDef, TakesTheBakedIndexInInterfaceUnits) {
  AtlasIndex index;
  index.premultiplied = true;
  index.pages = {{"/baked/room_items_0.png", 64, 64}};
  // 16 x 32 pixels at 8 pixels per unit is 2 x 4 room units, which the conversion should turn into
  // 8 x 16.
  index.sprites["Lamp"] = {.page = 0,
                           .x = 2,
                           .y = 4,
                           .w = 16,
                           .h = 32,
                           .unit = AtlasUnit::Room,
                           .pixelsPerUnit = 8,
                           .width = 2,
                           .height = 4,
                           .pivotX = 1,
                           .pivotY = 0.5f};
  // No unit is named here, so the default applies. The four slices all differ, so a mix-up of the
  // sides checked below would show.
  index.sprites["Panel"] = {.page = 0,
                            .x = 20,
                            .y = 4,
                            .w = 40,
                            .h = 40,
                            .width = 20,
                            .height = 20,
                            .pivotX = 10,
                            .pivotY = 10,
                            .sliceLeft = 6,
                            .sliceTop = 5,
                            .sliceRight = 4,
                            .sliceBottom = 3};
  AtlasDef atlas = AtlasDef::FromIndex(index);
  EXPECT_TRUE(atlas.premultiplied);
  ASSERT_EQ(atlas.pages, std::vector<std::string>{"/baked/room_items_0.png"});
  ASSERT_EQ(atlas.sprites.size(), 2u);
  const SpriteDef& lamp = atlas.sprites[0];
  EXPECT_EQ(lamp.name, "Lamp");
  EXPECT_EQ(lamp.size, (Vec2{8, 16}));  // room units are four interface units
  EXPECT_EQ(lamp.pivot, (Vec2{4, 2}));
  // Counted in pixels on the page, so it is not scaled with the size.
  EXPECT_EQ(lamp.width, 16);
  const SpriteDef& panel = atlas.sprites[1];
  EXPECT_EQ(panel.slices.left, 6);
  EXPECT_EQ(panel.slices.bottom, 3);
}

}  // namespace
}  // namespace gh
