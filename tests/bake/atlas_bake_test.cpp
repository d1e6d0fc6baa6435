#include <gtest/gtest.h>

#include "bake/atlas_packer.h"
#include "bake_fixture.h"

namespace gh::bake {
namespace {

using AtlasBake = BakeFixture;
using Rgba = std::array<int, 4>;

TEST_F(AtlasBake, IndexGivesSizePivotUnitsAndSlicesInUnits) {
  ASSERT_TRUE(Bake().Ok());
  AtlasIndex rooms = Index("room_items"), ui = Index("ui");

  struct Expected {
    const AtlasIndex* index;
    std::string sprite;
    AtlasUnit unit;
    int w, h;
    float width, height, pivotX, pivotY;
  };
  const Expected table[] = {
      // viewBox -10 -10 20 12 in room units: 8 pixels each, the origin 10 in from the left and 2 up from the bottom
      {&rooms, "Desk_Chair", AtlasUnit::Room, 160, 96, 20, 12, 10, 2},
      {&rooms, "Lamp", AtlasUnit::Room, 64, 168, 8, 21, 4, 1},
      {&ui, "Panel", AtlasUnit::Interface, 80, 40, 40, 20, 20, 10},
      {&ui, "Badge", AtlasUnit::Room, 32, 32, 4, 4, 2, 2},  // data-unit="room" inside the ui atlas
      {&ui, "IU_Desk", AtlasUnit::Interface, 160, 160, 80, 80, 40, 40},
  };
  for (const Expected& e : table) {
    SCOPED_TRACE(e.sprite);
    const AtlasSprite* s = e.index->Find(e.sprite);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->unit, e.unit);
    EXPECT_EQ(s->w, e.w);
    EXPECT_EQ(s->h, e.h);
    EXPECT_FLOAT_EQ(s->width, e.width);
    EXPECT_FLOAT_EQ(s->height, e.height);
    EXPECT_FLOAT_EQ(s->pivotX, e.pivotX);
    EXPECT_FLOAT_EQ(s->pivotY, e.pivotY);
  }
  const AtlasSprite* panel = ui.Find("Panel");
  using Slices = std::array<float, 4>;
  EXPECT_EQ((Slices{panel->sliceLeft, panel->sliceTop, panel->sliceRight, panel->sliceBottom}), (Slices{4, 3, 4, 5}));
  EXPECT_FALSE(rooms.Find("Lamp")->HasSlices());
  EXPECT_FALSE(rooms.premultiplied);
}

TEST_F(AtlasBake, PartsAndFramesBecomeSpritesOfTheirOwn) {
  ASSERT_TRUE(Bake().Ok());
  AtlasIndex rooms = Index("room_items");
  for (const char* name : {"Desk_Chair", "Desk_Top", "Desk_Screen00", "Desk_Screen01", "Desk_Screen02"})
    EXPECT_NE(rooms.Find(name), nullptr) << name;
  // A file with parts makes only its parts, and only the part holding data-frame is numbered.
  for (const char* name : {"Desk", "Desk00", "Desk_Chair00", "Desk_Screen"})
    EXPECT_EQ(rooms.Find(name), nullptr) << name;
  EXPECT_EQ(rooms.animations, (std::map<std::string, int, std::less<>>{{"Desk_Screen", 3}}));

  // The screen lies at pixels 80..128 x 0..32 of the drawing: red only in frame 0, yellow in frames 1 and 2.
  EXPECT_EQ(Pixel(rooms, "Desk_Screen00", 100, 16), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(rooms, "Desk_Screen01", 100, 16), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(Pixel(rooms, "Desk_Screen02", 100, 16), (Rgba{255, 255, 0, 255}));
  EXPECT_EQ(Pixel(rooms, "Desk_Chair", 100, 16)[3], 0);  // other parts are left out
  EXPECT_EQ(Pixel(rooms, "Desk_Chair", 16, 70), (Rgba{0, 0, 255, 255}));
}

TEST_F(AtlasBake, EdgesAreExtrudedAndTransparentPixelsTakeTheEdgeColour) {
  ASSERT_TRUE(Bake().Ok());
  AtlasIndex rooms = Index("room_items");
  // The chair touches the drawing's left edge, so the padding left of it repeats its blue.
  EXPECT_EQ(Pixel(rooms, "Desk_Chair", -1, 70), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(rooms, "Desk_Chair", -AtlasPacker::kPadding, 70), (Rgba{0, 0, 255, 255}));
  // Left of the screen is clear, but carries red so that filtering fades the edge into red, not black.
  EXPECT_EQ(Pixel(rooms, "Desk_Screen00", 79, 16), (Rgba{255, 0, 0, 0}));
}

TEST_F(AtlasBake, IconIsTheWholeDrawingFittedWithoutWhatItLeavesOut) {
  ASSERT_TRUE(Bake().Ok());
  AtlasIndex rooms = Index("room_items"), ui = Index("ui");
  EXPECT_EQ(rooms.Find("IU_Desk"), nullptr);
  // 20 x 12 units fit 160 pixels wide at 8 pixels a unit, centred: the drawing starts 32 pixels down.
  EXPECT_EQ(Pixel(ui, "IU_Desk", 100, 48), (Rgba{255, 0, 0, 255}));  // the screen in frame 0
  EXPECT_EQ(Pixel(ui, "IU_Desk", 16, 32 + 70), (Rgba{0, 0, 255, 255}));
  EXPECT_GT(Pixel(rooms, "Desk_Top", 100, 88)[3], 100);  // the shadow is in the sprite...
  EXPECT_EQ(Pixel(ui, "IU_Desk", 100, 32 + 88)[3], 0);   // ...but data-no-icon keeps it out of the icon
  // A second name is the same icon again.
  ASSERT_NE(ui.Find("IU_DeskAgain"), nullptr);
  EXPECT_EQ(Pixel(ui, "IU_DeskAgain", 100, 48), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(ui, "IU_DeskAgain", 16, 32 + 70), (Rgba{0, 0, 255, 255}));
}

TEST_F(AtlasBake, PagesArePackedPerFileOrPerFolder) {
  ASSERT_TRUE(Bake().Ok());
  AtlasIndex rooms = Index("room_items"), ui = Index("ui");
  EXPECT_EQ(rooms.pages.size(), 2u);  // room items: a page set for each file
  EXPECT_NE(rooms.Find("Lamp")->page, rooms.Find("Desk_Chair")->page);
  EXPECT_EQ(rooms.Find("Desk_Top")->page, rooms.Find("Desk_Screen02")->page);
  EXPECT_EQ(ui.Find("Panel")->page, ui.Find("Badge")->page);  // ui: a page set for each folder
  EXPECT_NE(ui.Find("Panel")->page, ui.Find("IU_Desk")->page);
  for (const char* atlas : {"backdrops", "pets", "avatar"}) EXPECT_TRUE(Index(atlas).sprites.empty()) << atlas;
}

TEST_F(AtlasBake, DrawingLargerThanAPageIsBakedFinerButKeepsItsSize) {
  Write("art/backdrops/Hall.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-150 -100 300 200'>"
        "<rect x='-150' y='-100' width='300' height='200' fill='#336699'/></svg>");
  ASSERT_TRUE(Bake().Ok());
  AtlasIndex backdrops = Index("backdrops");
  const AtlasSprite* hall = backdrops.Find("Hall");
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->w, AtlasPacker::kMaxSprite);
  EXPECT_LT(hall->pixelsPerUnit, 8);
  EXPECT_NEAR(hall->width, 300, 0.01);
  EXPECT_NEAR(hall->height, 200, 0.2);
  EXPECT_NEAR(hall->pivotX, 150, 0.01);
  EXPECT_LE(backdrops.pages[0].width, AtlasPacker::kMaxPage);
}

}  // namespace
}  // namespace gh::bake
