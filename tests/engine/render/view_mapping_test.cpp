/*
 * Checks ViewMapping on five screen shapes: how many units it shows, at what scale and in which
 * pixel rectangle, and that a point turned into pixels and back stays where it was.
 */
#include "engine/render/view_mapping.h"

#include <gtest/gtest.h>

namespace gh {
namespace {

struct Screen {
  int width, height;
  Vec2 units;
  float pixelsPerUnit;
  PixelRect viewport;
};

class ViewMappingSizes : public ::testing::TestWithParam<Screen> {};

TEST_P(ViewMappingSizes, KeepsWidthOrHeightAndBarsBeyond720) {
  const Screen& screen = GetParam();
  ViewMapping view(screen.width, screen.height);
  EXPECT_FLOAT_EQ(view.Units().x, screen.units.x);
  EXPECT_FLOAT_EQ(view.Units().y, screen.units.y);
  EXPECT_FLOAT_EQ(view.PixelsPerUnit(), screen.pixelsPerUnit);
  EXPECT_EQ(view.Viewport(), screen.viewport);
  // The visible corners land on the viewport's corners.
  Vec2 topLeft = view.ToPixels({-view.Units().x / 2, view.Units().y / 2});
  EXPECT_NEAR(topLeft.x, screen.viewport.x, 1e-3);
  EXPECT_NEAR(topLeft.y, screen.viewport.y, 1e-3);
  Vec2 back = view.ToUnits(view.ToPixels({123.5f, -321.25f}));
  EXPECT_NEAR(back.x, 123.5f, 1e-3);
  EXPECT_NEAR(back.y, -321.25f, 1e-3);
}

// On the 1920 by 1080 screen, 1080 pixels over 960 units give 1.125 pixels per unit; 720 units
// then take 810 pixels, and the 1110 left over make a bar of 555 on each side.
INSTANTIATE_TEST_SUITE_P(Screens, ViewMappingSizes,
                         ::testing::Values(Screen{1080, 1920, {540, 960}, 2, {0, 0, 1080, 1920}},             // 9:16
                                           Screen{1080, 2400, {540, 1200}, 2, {0, 0, 1080, 2400}},            // 9:21
                                           Screen{1536, 2048, {720, 960}, 2048.f / 960, {0, 0, 1536, 2048}},  // 3:4
                                           Screen{1920, 1080, {720, 960}, 1.125f, {555, 0, 810, 1080}},       // bars
                                           Screen{540, 960, {540, 960}, 1, {0, 0, 540, 960}}));

TEST(ViewMapping, YPointsUpFromTheMiddle) {
  ViewMapping view(1080, 1920);
  Vec2 centre = view.ToPixels({0, 0});
  EXPECT_FLOAT_EQ(centre.x, 540);
  EXPECT_FLOAT_EQ(centre.y, 960);
  // Pixel rows count down from the top while units count up, so a point above the middle has the
  // smaller pixel y.
  EXPECT_LT(view.ToPixels({0, 100}).y, centre.y);
}

}  // namespace
}  // namespace gh
