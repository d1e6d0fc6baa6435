/*
 * Drives the background scrollers by hand-made frames and checks the sprite size they leave
 * behind. The fixture writes a one-tile atlas, and each test puts a sprite and a scroller on the
 * same node before it starts the scene. Time then moves only by the frames the test runs, so an
 * expected size follows from the start size, the speed and the seconds passed.
 */
#include <gtest/gtest.h>

#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"
#include "presentation/background/custom_bg_scroller.h"
#include "presentation/background/custom_bg_scroller_v2.h"
#include "presentation/background/tile_scroller.h"
#include "presentation/presentation_fixture.h"

namespace gh {
namespace {

class ScrollerTest : public test::PresentationScene {
 protected:
  ScrollerTest() {
    WriteAtlas("ui", {"Tile"});
    AddServices();
  }
};

TEST_F(ScrollerTest, TheScrollerGrowsInWholeUnitsAndStartsOverAtTwiceItsWidth) {
  Node& node = scene.root().AddChild("Sky");
  Sprite& sprite = node.Add<Sprite>("ui", "Tile");
  auto& scroller = node.Add<CustomBGScroller>();
  scene.StartUp();
  // Frames of zero length let a wait that is counted in frames pass without adding any width.
  for (int i = 0; i < 6; ++i) scene.Frame(0);  // idle for five frames
  ASSERT_TRUE(scroller._sprite);
  EXPECT_EQ(scroller.fXStart, 10);
  // At 10 units a second the way from 200 to 400 takes 20 s: after 19.89 s the width is 398.9, and
  // after 20.09 s it has passed 400 and is back at 200.
  scroller.fXStart = 200, scroller.fWidth = 200, scroller.fXWrap = 400;
  scroller.paramX = 10;
  scene.Frame(0.09f);
  EXPECT_EQ(sprite.size().x, 200);  // 200.9 shows as 200
  Run(19.8f, 0.1f);
  EXPECT_GE(sprite.size().x, 398);
  Run(0.2f, 0.1f);
  EXPECT_EQ(sprite.size().x, 200);

  // Without a widget it only warns.
  Node& bare = scene.root().AddChild("Bare");
  bare.Add<CustomBGScrollerV2>();
  for (int i = 0; i < 6; ++i) scene.Frame(0);
  ASSERT_FALSE(journal.warnings.empty());
  EXPECT_NE(journal.warnings.back().find("Bare"), std::string::npos);
}

TEST_F(ScrollerTest, TheTileScrollerFollowsTheScreenAndRepeatsOver380By418) {
  UiSystem& ui = scene.root().AddChild("UI").Add<UiSystem>();
  ui.SetScreen(Rect::Centered({}, {540, 960}));  // a 1080 x 1920 screen
  Node& node = scene.root().AddChild("Tiles");
  Sprite& sprite = node.Add<Sprite>("ui", "Tile");
  auto& tiles = node.Add<TileScroller>();
  scene.StartUp();
  scene.Frame(0);
  EXPECT_EQ((std::vector<float>{tiles.fXStart, tiles.fYStart}), (std::vector<float>{2540, 4258}));
  Run(30, 1);
  EXPECT_EQ(sprite.size(), (Vec2{2543, 4261}));
  // The range is half open: a value just under the length stays, the length itself gives 0.
  EXPECT_FLOAT_EQ(TileScroller::Repeat(379.9f, 380), 379.9f);
  EXPECT_FLOAT_EQ(TileScroller::Repeat(380, 380), 0);
}

}  // namespace
}  // namespace gh
