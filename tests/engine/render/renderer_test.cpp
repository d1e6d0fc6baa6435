/*
 * Draws small scenes offscreen and reads pixels back to check sprites, fills, clips, group alpha,
 * batching, the dropping of hidden items, page loading and PNG saving. Most tests draw one frame
 * on black through the fixture's Frame and look at points given in units, with the origin in the
 * middle of the image and y pointing up. At one pixel per unit, pixel centres lie on half units,
 * hence the many coordinates ending in .5. Tests that load pages ahead or save a picture call
 * BeginFrame and EndFrame themselves, because that work has to happen between the two. Tests that
 * need another size or other options replace the fixture's renderer.
 */
#include "engine/render/renderer.h"

#include <gmock/gmock.h>

#include "render_fixture.h"

namespace gh::testing {
namespace {

using ::testing::HasSubstr;

TEST_F(RenderTest, SpriteStandsOnItsPivotWithItsQuartersInPlace) {
  Image image = Frame([&](Renderer& r) { r.DrawSprite(Transform2D::Make({10, 20}), Sprite("Quad")); });
  // The quarters are 4 units wide, so 2.5 units from the pivot is well inside each of them.
  EXPECT_EQ(Pixel(image, 10 - 2.5f, 20 + 2.5f), kRed);
  EXPECT_EQ(Pixel(image, 10 + 2.5f, 20 + 2.5f), kGreen);
  EXPECT_EQ(Pixel(image, 10 - 2.5f, 20 - 2.5f), kBlue);
  EXPECT_EQ(Pixel(image, 10 + 2.5f, 20 - 2.5f), kWhiteRgba);
  // Exactly 8 units: the pixels just outside stay black.
  EXPECT_EQ(Pixel(image, 10 - 4.5f, 20), 0x000000ffu);
  EXPECT_EQ(Pixel(image, 10 + 4.5f, 20), 0x000000ffu);
  EXPECT_EQ(Pixel(image, 10, 20 + 4.5f), 0x000000ffu);
}

TEST_F(RenderTest, FlipsMirrorAndTintMultiplies) {
  // Drawn plainly, the top-left quarter is red. A flip in x brings green there, a flip in y blue,
  // and both bring white. The tint halves the red, 255 to 0x80, and leaves the other channels at
  // zero.
  struct Case {
    SpriteDraw draw;
    uint32_t topLeft;
  };
  for (const Case& c :
       {Case{{.flipX = true}, kGreen}, Case{{.flipY = true}, kBlue}, Case{{.flipX = true, .flipY = true}, kWhiteRgba},
        Case{{.color = {0.5f, 1, 0, 1}}, 0x800000ffu}}) {
    Image image = Frame([&](Renderer& r) { r.DrawSprite({}, Sprite("Quad"), c.draw); });
    EXPECT_EQ(Pixel(image, -2.5f, 2.5f), c.topLeft);
  }
}

TEST_F(RenderTest, TransformScalesAndRotatesAboutThePivot) {
  Image image = Frame([&](Renderer& r) { r.DrawSprite(Transform2D::Make({0, 0}, {2, 2}, 90), Sprite("Quad")); });
  // A quarter turn counter-clockwise brings the green top-right quarter to the top-left.
  EXPECT_EQ(Pixel(image, -6.5f, 6.5f), kGreen);
  EXPECT_EQ(Pixel(image, 6.5f, -6.5f), kBlue);
}

TEST_F(RenderTest, NineSliceKeepsItsBordersAtAnySize) {
  Image image = Frame([&](Renderer& r) {
    // The area spans -20 to 20 by -10 to 10. The border stays 2 units wide instead of growing five
    // times with the width, so -19.5 is dark and -17.5 is already yellow.
    r.DrawSprite({}, Sprite("Frame"), {.size = {40, 20}, .mode = SpriteMode::Sliced});
  });
  EXPECT_EQ(Pixel(image, -19.5f, 0), kDark);  // inside the 2-unit border
  EXPECT_EQ(Pixel(image, -17.5f, 0), kYellow);
  EXPECT_EQ(Pixel(image, 0, 9.5f), kDark);
  EXPECT_EQ(Pixel(image, 0, 7.5f), kYellow);
  EXPECT_EQ(Pixel(image, 19.5f, -9.5f), kDark);
  // Smaller than its borders, the borders share the room instead of overlapping.
  Image squeezed = Frame([&](Renderer& r) {
    // Two units of width leave one for each side border, so the area runs from -1 to 1: -0.5 is
    // border and -1.5 lies outside.
    r.DrawSprite({}, Sprite("Frame"), {.size = {2, 8}, .mode = SpriteMode::Sliced});
  });
  EXPECT_EQ(Pixel(squeezed, -0.5f, 0), kDark);
  EXPECT_EQ(Pixel(squeezed, -1.5f, 0), 0x000000ffu);
}

TEST_F(RenderTest, TiledRepeatsAtItsOwnSizeAndCutsTheLastTile) {
  Image image = Frame([&](Renderer& r) {
    r.DrawSprite({}, Sprite("Quad"), {.size = {20, 8}, .mode = SpriteMode::Tiled});
  });
  // The sprite's pivot is its middle, so the 20 x 8 area runs from x = -10; tiles start at its left edge.
  EXPECT_EQ(Pixel(image, -10 + 0.5f, 2.5f), kRed);
  // Tiles begin 0, 8 and 16 units from the left edge, and the last is cut to its left 4 units.
  // Offset 12.5 is therefore in the right half of the second tile, while 17.5 and 19.5 are both in
  // the left half of the third.
  EXPECT_EQ(Pixel(image, -10 + 8.5f, 2.5f), kRed);
  EXPECT_EQ(Pixel(image, -10 + 12.5f, -2.5f), kWhiteRgba);
  EXPECT_EQ(Pixel(image, -10 + 17.5f, 2.5f), kRed);
  EXPECT_EQ(Pixel(image, -10 + 19.5f, -2.5f), kBlue);
  EXPECT_EQ(Pixel(image, -10 + 20.5f, 0), 0x000000ffu);
}

TEST_F(RenderTest, FillShowsOnlyTheAmount) {
  // Each point is paired with whether the fill should reach it.
  struct Case {
    FillMethod method;
    float amount;
    std::vector<std::pair<Vec2, bool>> shown;
  };
  const std::vector<Case> cases{
      {FillMethod::Horizontal, 0.25f, {{{-19.5f, 0}, true}, {{-10.5f, 0}, true}, {{-9.5f, 0}, false}}},
      {FillMethod::Vertical, 0.5f, {{{0, -9.5f}, true}, {{0, -0.5f}, true}, {{0, 0.5f}, false}}},
      // Clockwise from twelve o'clock: a quarter is the top-right quarter.
      {FillMethod::Radial, 0.25f, {{{10, 5}, true}, {{-10, 5}, false}, {{10, -5}, false}, {{-10, -5}, false}}},
      {FillMethod::Radial, 0.75f, {{{10, 5}, true}, {{10, -5}, true}, {{-10, -5}, true}, {{-10, 5}, false}}},
      {FillMethod::Horizontal, 0, {{{0, 0}, false}}},
  };
  for (const Case& c : cases) {
    Image image = Frame([&](Renderer& r) {
      // The 40 x 20 area is centred on the origin. A horizontal quarter covers 10 units from the
      // left edge, so it ends at x = -10; a vertical half grows from the bottom up to y = 0.
      r.DrawSprite({}, Sprite("White"),
                   {.size = {40, 20}, .mode = SpriteMode::Filled, .fill = c.method, .fillAmount = c.amount});
    });
    for (auto [at, shown] : c.shown)
      EXPECT_EQ(Pixel(image, at.x, at.y), shown ? kWhiteRgba : 0x000000ffu)
          << static_cast<int>(c.method) << " " << c.amount << " at " << at.x << "," << at.y;
  }
}

TEST_F(RenderTest, ClipsNestAndPopBack) {
  Image image = Frame([&](Renderer& r) {
    r.PushClip({}, {0, 0, 20, 20});
    r.PushClip(Transform2D::Make({10, 10}), {-5, -5, 30, 30});  // cut to the outer clip: 5..20
    r.FillRect({}, {-50, -50, 100, 100}, kWhite);
    // The outer clip applies again from here, and after the second pop there is none, so the blue
    // square far outside both clips is drawn.
    r.PopClip();
    r.FillRect({}, {0, 0, 4, 4}, Color::Hex(kRed));
    r.PopClip();
    r.FillRect({}, {-50, -50, 10, 10}, Color::Hex(kBlue));
  });
  EXPECT_EQ(Pixel(image, 10, 10), kWhiteRgba);
  EXPECT_EQ(Pixel(image, 2, 2), kRed);
  // Inside the inner clip's own reach of 5 to 35, but beyond the outer one, which ends at 20.
  EXPECT_EQ(Pixel(image, 21, 10), 0x000000ffu);
  EXPECT_EQ(Pixel(image, -45, -45), kBlue);
  EXPECT_EQ(Pixel(image, -10, 10), 0x000000ffu);
}

// A channel within one step of the expected value: blending rounds differently from renderer to renderer.
MATCHER_P(Grey, level, "") { return std::abs(static_cast<int>(arg >> 24) - level) <= 1 && (arg & 0xff) == 0xff; }

TEST_F(RenderTest, GroupAlphaMultipliesAndNests) {
  Image image = Frame([&](Renderer& r) {
    r.PushAlpha(0.5f);
    r.FillRect({}, {0, 0, 10, 10}, kWhite);
    r.PushAlpha(0.5f);
    r.DrawSprite(Transform2D::Make({-20, 0}), Sprite("White"));
    r.PopAlpha();
    r.PopAlpha();
    r.FillRect({}, {20, 0, 10, 10}, kWhite);
  });
  EXPECT_THAT(Pixel(image, 5, 5), Grey(128));
  // Nested alphas multiply: 0.5 * 0.5 of 255 is about 64. The last fill comes after both pops and
  // is full white again.
  EXPECT_THAT(Pixel(image, -20, 0), Grey(64));
  EXPECT_EQ(Pixel(image, 25, 5), kWhiteRgba);
}

TEST_F(RenderTest, RoundedRectHasRoundCornersAndSoftEdges) {
  Image image = Frame([&](Renderer& r) { r.FillRoundedRect({}, {-20, -20, 40, 40}, 10, kWhite); });
  EXPECT_EQ(Pixel(image, 0, 0), kWhiteRgba);
  EXPECT_EQ(Pixel(image, -19.5f, 0), kWhiteRgba);       // a straight edge on the pixel grid is sharp
  EXPECT_EQ(Pixel(image, -19.5f, 19.5f), 0x000000ffu);  // the corner is cut away
  // From the corner towards the middle, the curve is crossed by partly covered pixels.
  int partial = 0;
  for (int i = 0; i < 10; ++i) {
    // Image rows count downwards from the top-left, and the origin is at column 270, row 480, so
    // this walks diagonally inwards from the corner at (-20, 20).
    const uint8_t* p = image.At(270 - 20 + i, 480 - 20 + i);
    partial += p[0] > 0 && p[0] < 255;
  }
  EXPECT_GT(partial, 0);
}

TEST_F(RenderTest, ConsecutiveItemsOfOneTextureShareABatch) {
  renderer->BeginFrame();
  for (int i = 0; i < 5; ++i) renderer->DrawSprite(Transform2D::Make({i * 10.f, 0}), Sprite("Quad"));
  renderer->FillRect({}, {0, 0, 5, 5}, kWhite);
  renderer->FillRoundedRect({}, {10, 0, 5, 5}, 2, kWhite);
  renderer->DrawSprite({}, Sprite("White"));
  renderer->EndFrame();
  // Eight items form three runs: five quads, two fills and one sprite. The last sprite is on the
  // same page as the quads but does not join their batch across the fills drawn in between.
  EXPECT_EQ(renderer->Stats().batches, 3);
}

// What an opaque fill or opaque sprite drawn later hides wholly is not sent at all; anything it leaves showing is.
TEST_F(RenderTest, OnlyWhatALaterOpaqueCoverHidesWhollyIsLeftOut) {
  const Color kGrey = Color::Hex(0x808080ff);
  // The count is read after the frame has ended and belongs to that frame.
  auto triangles = [&](const std::function<void(Renderer&)>& draw) {
    Frame(draw);
    return renderer->Stats().triangles;
  };
  const Rect cover{-40, -40, 80, 80};
  // The covers are measured alone, so the expected counts hold however many triangles a cover
  // takes. A sprite left showing adds two.
  const int coverAlone = triangles([&](Renderer& r) { r.FillRect({}, cover, kGrey); });
  const int spriteCoverAlone = triangles([&](Renderer& r) {
    r.DrawSprite({}, Sprite("Frame"), {.size = {80, 80}, .mode = SpriteMode::Sliced});
  });
  struct Case {
    const char* what;
    std::function<void(Renderer&)> draw;
    int expected;
  };
  // Four units scaled by four: a square reaching 8 units each way from its centre.
  auto white = [](Renderer& r, Vec2 at) { r.DrawSprite(Transform2D::Make(at, {4, 4}), r.FindSprite("test", "White")); };
  const Case cases[] = {
      {"wholly under an opaque fill",
       [&](Renderer& r) {
         white(r, {0, 0}), r.FillRect({}, cover, kGrey);
       },
       coverAlone},
      {"poking out of it",
       [&](Renderer& r) {
         // From a centre at 35 the square reaches 43, past the cover's edge at 40, so it has to be
         // sent.
         white(r, {35, 0}), r.FillRect({}, cover, kGrey);
       },
       coverAlone + 2},
      {"under a translucent fill",
       [&](Renderer& r) {
         white(r, {0, 0}), r.FillRect({}, cover, kGrey.WithAlpha(0.5f));
       },
       coverAlone + 2},
      {"under a faded group",
       [&](Renderer& r) {
         white(r, {0, 0});
         // The fill's own colour is opaque; only the group makes it see-through, so the group's
         // alpha has to count when deciding what a cover hides.
         r.PushAlpha(0.5f);
         r.FillRect({}, cover, kGrey);
         r.PopAlpha();
       },
       coverAlone + 2},
      {"over the fill",
       [&](Renderer& r) {
         r.FillRect({}, cover, kGrey), white(r, {0, 0});
       },
       coverAlone + 2},
      {"under the corner of a rounded fill",
       [&](Renderer& r) {
         white(r, {-34, 34}), r.FillRoundedRect({}, cover, 12, kGrey);
       },
       triangles([&](Renderer& r) { r.FillRoundedRect({}, cover, 12, kGrey); }) + 2},
      {"wholly under an opaque nine-slice",
       [&](Renderer& r) {
         white(r, {0, 0});
         r.DrawSprite({}, r.FindSprite("test", "Frame"), {.size = {80, 80}, .mode = SpriteMode::Sliced});
       },
       spriteCoverAlone},
      {"under a tinted one",
       [&](Renderer& r) {
         white(r, {0, 0});
         r.DrawSprite({}, r.FindSprite("test", "Frame"),
                      {.size = {80, 80}, .color = kWhite.WithAlpha(0.5f), .mode = SpriteMode::Sliced});
       },
       spriteCoverAlone + 2},
  };
  for (const Case& c : cases) EXPECT_EQ(triangles(c.draw), c.expected) << c.what;

  // A large picture mostly under the cover gives the same frame as when it is drawn in full: a cover a shade short
  // of opaque (still 255 in eight bits) hides nothing.
  auto picture = [&](Color over) {
    // The colour is captured by copy because the parameter is gone by the time the returned
    // function runs.
    return [&, over](Renderer& r) {
      // Scaled to 400 x 400, the picture runs from -200 to 200 and the cover from -150 to 150, so
      // a band 50 units wide stays visible around it. The check at x = 155 looks into that band.
      r.DrawSprite(Transform2D::Make({0, 0}, {100, 100}), r.FindSprite("test", "White"));
      r.FillRect({}, {-150, -150, 300, 300}, over);
    };
  };
  Image full = Frame(picture(kGrey.WithAlpha(0.999f)));
  Image cut = Frame(picture(kGrey));
  EXPECT_TRUE(full.rgba == cut.rgba);
  EXPECT_EQ(Pixel(cut, 0, 0), 0x808080ffu);
  EXPECT_NE(Pixel(cut, 155, 0), 0x000000ffu);
}

TEST_F(RenderTest, MissingSpriteIsReportedOnceAndDrawsNothing) {
  ::testing::internal::CaptureStderr();
  SpriteRef missing = renderer->FindSprite("test", "Nope");
  renderer->FindSprite("test", "Nope");
  renderer->FindSprite("nowhere", "Quad");
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(missing);
  EXPECT_THAT(log, HasSubstr("Nope"));
  // The first and the last occurrence are the same place only if the name was logged once,
  // although it was looked up twice.
  EXPECT_EQ(log.find("Nope"), log.rfind("Nope"));
  EXPECT_THAT(log, HasSubstr("nowhere"));
  // An empty reference may be passed to DrawSprite; it leaves the frame black.
  Image image = Frame([&](Renderer& r) { r.DrawSprite({}, missing); });
  EXPECT_EQ(Pixel(image, 0, 0), 0x000000ffu);
}

TEST_F(RenderTest, PagesLoadOnFirstUseAndGoWhenIdle) {
  renderer = MakeRenderer(540, 960, {.pageIdleFrames = 3});
  EXPECT_EQ(renderer->LoadedPages(), 0);
  Frame([&](Renderer& r) { r.DrawSprite({}, Sprite("Quad")); });
  EXPECT_EQ(renderer->LoadedPages(), 1);
  // Three frames without use are still within the limit, and the fourth lets the page go.
  for (int i = 0; i < 3; ++i) Frame([](Renderer&) {});
  EXPECT_EQ(renderer->LoadedPages(), 1);
  Frame([](Renderer&) {});
  EXPECT_EQ(renderer->LoadedPages(), 0);
  // Drawing the sprite again brings its page back.
  Image image = Frame([&](Renderer& r) { r.DrawSprite({}, Sprite("Quad")); });
  EXPECT_EQ(Pixel(image, -2.5f, 2.5f), kRed);
}

TEST_F(RenderTest, PagesOfADrawingLoadTogetherBeforeItIsDrawn) {
  AtlasDef second = Atlas();
  // A copy of the same picture under another name, so this atlas needs a load of its own.
  second.pages = {(folder / "second.png").string()};
  std::filesystem::copy_file(pagePath, second.pages[0]);
  renderer->AddAtlas("second", second);
  AtlasDef broken = Atlas();
  broken.pages = {(folder / "missing.png").string()};
  renderer->AddAtlas("broken", broken);
  auto draw = [&](Renderer& r) {
    r.PushClip({}, {-20, -20, 40, 40});
    r.DrawSprite(Transform2D::Make({-10, 0}), Sprite("Quad"));
    r.DrawSprite(Transform2D::Make({10, 0}), r.FindSprite("second", "Quad"));
    r.DrawSprite({}, r.FindSprite("broken", "White"));
    // Wholly outside the clip above, so this fill must not show in either capture.
    r.FillRect({}, {30, 30, 5, 5}, kWhite);
    r.PopClip();
  };
  ::testing::internal::CaptureStderr();
  renderer->BeginFrame(kBlack);
  // The drawing is run here to find out which pages it needs, not to put anything on the screen.
  renderer->LoadPagesFor([&] { draw(*renderer); });
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("missing.png"));
  EXPECT_EQ(renderer->LoadedPages(), 2);
  // The unreadable page counts as a load tried, making three, but not among the two pages held.
  EXPECT_EQ(renderer->Stats().pagesLoaded, 3);
  // Nothing was drawn, and the clip was given back.
  Image before = renderer->Capture();
  EXPECT_EQ(Pixel(before, -12.5f, 2.5f), 0x000000ffu);
  EXPECT_EQ(Pixel(before, 32.5f, 32.5f), 0x000000ffu);
  draw(*renderer);
  // Drawn outside the drawing's clip, so it would be cut away if a clip had been left behind.
  renderer->FillRect({}, {100, 100, 5, 5}, kWhite);
  Image image = renderer->Capture();
  renderer->EndFrame();
  // Still three: the real drawing loaded nothing more and did not try the unreadable page again.
  EXPECT_EQ(renderer->Stats().pagesLoaded, 3);
  EXPECT_EQ(Pixel(image, -12.5f, 2.5f), kRed);
  EXPECT_EQ(Pixel(image, 12.5f, -2.5f), kWhiteRgba);
  EXPECT_EQ(Pixel(image, 102.5f, 102.5f), kWhiteRgba);
}

TEST_F(RenderTest, PagesUnderAnOpaqueFullScreenFillAreNotWaitedFor) {
  std::filesystem::copy_file(pagePath, folder / "second.png");
  // Takes the renderer over and hands it back with the second atlas added.
  auto withSecond = [&](std::unique_ptr<Renderer> made) {
    AtlasDef second = Atlas();
    second.pages = {(folder / "second.png").string()};
    made->AddAtlas("second", second);
    return made;
  };
  auto draw = [&](Renderer& r, Color cover) {
    r.DrawSprite(Transform2D::Make({-10, 0}), r.FindSprite("test", "Quad"));
    // Larger than the 540 x 960 view and drawn between the two sprites, so it covers the first one
    // and leaves the second in sight.
    r.FillRect({}, {-1000, -1000, 2000, 2000}, cover);
    r.DrawSprite(Transform2D::Make({10, 0}), r.FindSprite("second", "Quad"));
  };
  // A fill one can see through hides nothing: both pages load before the frame.
  renderer = withSecond(MakeRenderer(540, 960));
  renderer->BeginFrame(kBlack);
  renderer->LoadPagesFor([&] { draw(*renderer, Color::Rgb(0x202020).WithAlpha(0.5f)); });
  EXPECT_EQ(renderer->LoadedPages(), 2);
  EXPECT_FALSE(renderer->PagesPending());
  renderer->EndFrame();

  // A fresh renderer, so no page is left over from the first half of the test.
  renderer = withSecond(MakeRenderer(540, 960));
  renderer->BeginFrame(kBlack);
  renderer->LoadPagesFor([&] { draw(*renderer, Color::Rgb(0x202020)); });
  EXPECT_EQ(renderer->LoadedPages(), 1);
  // The page under the cover has been asked for but is not yet counted as loaded.
  EXPECT_TRUE(renderer->PagesPending());
  draw(*renderer, Color::Rgb(0x202020));
  Image covered = renderer->Capture();
  renderer->EndFrame();
  EXPECT_EQ(Pixel(covered, -12.5f, 2.5f), kDark);
  EXPECT_EQ(Pixel(covered, 12.5f, -2.5f), kWhiteRgba);
  // The covered sprite was part of this drawing, and still its page was not taken in.
  EXPECT_EQ(renderer->LoadedPages(), 1);
  // Uncovered on a later frame, the hidden page is taken from the thread that made it.
  Image shown = Frame([&](Renderer& r) { r.DrawSprite(Transform2D::Make({-10, 0}), Sprite("Quad")); });
  EXPECT_EQ(Pixel(shown, -12.5f, 2.5f), kRed);
  EXPECT_EQ(renderer->LoadedPages(), 2);
  EXPECT_FALSE(renderer->PagesPending());
}

TEST_F(RenderTest, UnreadablePageIsReportedAndDrawsNothing) {
  AtlasDef broken = Atlas();
  broken.pages = {(folder / "missing.png").string()};
  renderer->AddAtlas("broken", broken);
  ::testing::internal::CaptureStderr();
  // Capturing starts after AddAtlas, so the message must come from the drawing, when the page is
  // first needed.
  Image image = Frame([&](Renderer& r) { r.DrawSprite({}, r.FindSprite("broken", "Quad")); });
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("missing.png"));
  EXPECT_EQ(Pixel(image, -2.5f, 2.5f), 0x000000ffu);
}

TEST_F(RenderTest, PagesAreResampledSmoothlyForTheScreen) {
  // At half a pixel per unit the 8-unit sprite covers 4 x 4 pixels; each pixel averages its 2 x 2 texels.
  renderer = MakeRenderer(270, 480);
  Image image = Frame([&](Renderer& r) { r.DrawSprite({}, r.FindSprite("test", "Quad")); });
  // At 270 x 480 the origin is at column 135, row 240, so the 4 x 4 pixels of the sprite begin two
  // to the left of it and two above.
  const uint8_t* topLeft = image.At(135 - 2, 240 - 2);
  EXPECT_EQ(topLeft[0], 255);
  EXPECT_EQ(topLeft[1], 0);
  // At three quarters, some pixel on the seam between red and green mixes them instead of picking one.
  renderer = MakeRenderer(540 * 3 / 4, 960 * 3 / 4);
  Image mixed = Frame([&](Renderer& r) { r.DrawSprite({}, r.FindSprite("test", "Quad")); });
  bool blended = false;
  // At 405 x 720 the seam lies at column 202.5, inside the range searched, and row 358 is just
  // above the middle at 360, where the sprite has only red and green. A pixel with clearly more
  // than zero of both is therefore a mix.
  for (int x = 198; x < 208; ++x) blended = blended || (mixed.At(x, 358)[0] > 16 && mixed.At(x, 358)[1] > 16);
  EXPECT_TRUE(blended);
}

TEST_F(RenderTest, BarsStayBlackBeyondTheWidestView) {
  // Wider for its height than the view may get, so black is left at both sides even though the
  // fill reaches far past them.
  renderer = MakeRenderer(1000, 960);
  Image image = Frame([&](Renderer& r) { r.FillRect({}, {-1000, -1000, 2000, 2000}, kWhite); });
  EXPECT_EQ(image.At(100, 480)[0], 0);
  EXPECT_EQ(image.At(500, 480)[0], 255);
  EXPECT_EQ(image.At(900, 480)[0], 0);
}

TEST_F(RenderTest, SavedPngHoldsTheFrame) {
  // The same scene is drawn twice, once captured and once saved before its frame ends, so the
  // bytes read back from the PNG must equal the capture.
  Image image = Frame([&](Renderer& r) { r.DrawSprite(Transform2D::Make({0, 0}, {4, 4}), Sprite("Quad")); });
  std::string path = (folder / "shot.png").string();
  renderer->BeginFrame();
  renderer->DrawSprite(Transform2D::Make({0, 0}, {4, 4}), Sprite("Quad"));
  ASSERT_TRUE(renderer->SavePng(path));
  renderer->EndFrame();
  std::optional<Image> saved = ImageFile::Load(path);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width, 540);
  EXPECT_EQ(saved->height, 960);
  EXPECT_EQ(saved->rgba, image.rgba);
  // A missing folder is not created; the call returns false.
  EXPECT_FALSE(renderer->SavePng((folder / "no-such-folder" / "shot.png").string()));
}

}  // namespace
}  // namespace gh::testing
