/*
 * Lays out text with the installed font and draws it offscreen, then checks the measurements
 * against the box, against the pixels drawn and against a fresh engine. The fixture makes a new
 * renderer for each test, whose Text() gives the layouts that Draw turns into an image. Layouts
 * are in units about the middle, images in pixels at twice that scale, so the tests convert
 * between the two.
 */
#include "engine/text/text_engine.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/renderer.h"

namespace gh {
namespace {

class TextEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here makes the test fail without running its body, so no test goes on
    // without its font or renderer.
    ASSERT_FALSE(FontFiles::Installed().regular.empty()) << "M PLUS 2 (fonts-mplus) is not installed";
    renderer = Renderer::Offscreen(1080, 1920);  // two pixels per unit
    ASSERT_TRUE(renderer);
  }

  // Draws a single frame holding nothing but this text, so any pixel that differs from the
  // background belongs to it. The position is in units from the middle of the screen: {0, 0} is
  // pixel (540, 960).
  Image Draw(const TextLayout& layout, Vec2 at, Color background = kBlack) {
    renderer->BeginFrame(background);
    renderer->DrawText(Transform2D::Make(at), layout);
    Image image = renderer->Capture();
    renderer->EndFrame();
    return image;
  }

  std::unique_ptr<Renderer> renderer;
};

TEST_F(TextEngineTest, NeverOverflowsItsBox) {
  const char* texts[] = {"Welcome back to Glimmerhoard!",
                         "1.235 Mb",
                         "Medicinal Herb Farms",
                         "Supercalifragilisticexpialidocious jumps",
                         "[ffcc00]Task:[-] Open 3 Boxes\nand then more",
                         "E = mc[sup]2[/sup] quickly",
                         "ギフトを受け取る"};
  const Vec2 boxes[] = {{200, 40}, {120, 30}, {60, 80}, {400, 24}};
  for (const char* text : texts) {
    for (Vec2 box : boxes) {
      for (TextOverflow overflow : {TextOverflow::ShrinkToFit, TextOverflow::Clamp}) {
        for (float outline : {0.f, 1.5f}) {
          TextStyle style{.weight = FontWeight::Bold, .size = 28, .outlineWidth = outline};
          TextLayout layout = renderer->Text().Layout(text, style, box, overflow);
          SCOPED_TRACE(::testing::Message() << text << " in " << box.x << "x" << box.y << " overflow "
                                            << static_cast<int>(overflow) << " outline " << outline);
          EXPECT_LE(layout.size.x, box.x);
          EXPECT_LE(layout.size.y, box.y);
          // Quads are placed about the box's centre: in a box of 200 by 40 they must stay within
          // -100 to 100 across and -20 to 20 up. Outlines have quads too, so they are held to the
          // same bounds.
          for (const GlyphQuad& quad : layout.quads) {
            EXPECT_GE(quad.rect.x, -box.x / 2 - 1e-3f);
            EXPECT_LE(quad.rect.Right(), box.x / 2 + 1e-3f);
            EXPECT_GE(quad.rect.y, -box.y / 2 - 1e-3f);
            EXPECT_LE(quad.rect.Top(), box.y / 2 + 1e-3f);
          }
          // Clamp may leave out lines to keep within the box, so only shrinking must always show
          // some text.
          if (overflow == TextOverflow::ShrinkToFit) {
            EXPECT_FALSE(layout.lines.empty());
          }
        }
      }
    }
  }
}

TEST_F(TextEngineTest, MeasuresWhatItDraws) {
  TextLayout layout = renderer->Text().Layout("Glimmerhoard", {.weight = FontWeight::Bold, .size = 40});
  ASSERT_EQ(layout.lines.size(), 1u);
  // Loose bounds for twelve letters: on average each is wider than a third of the type size and
  // narrower than the whole.
  EXPECT_GT(layout.size.x, 40 * 4);
  EXPECT_LT(layout.size.x, 40 * 12);
  Image image = Draw(layout, {0, 0});
  // The ink spans the measured width, less the side bearings of the first and last letter.
  int left = image.width, right = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y)[0] > 0) left = std::min(left, x), right = std::max(right, x);
  // Halved because two pixels make a unit. Had nothing been drawn, left would still be 1080 and
  // right -1, giving -540, which fails the lower bound below.
  float ink = (right - left + 1) / 2.f;
  EXPECT_LE(ink, layout.size.x);
  EXPECT_GT(ink, layout.size.x * 0.95f);
  // The ink is centred on column 540, half of 1080; the few pixels allowed are for side bearings
  // that differ between the first and last letter.
  EXPECT_NEAR((left + right + 1) / 2.f, 540, 4);
}

TEST_F(TextEngineTest, EverySizeSharesOneFaceAndMeasuresAsAFreshOne) {
  // A face of this font holds about half a megabyte: one for each of forty sizes would be twenty.
  const size_t before = mallinfo2().uordblks;
  for (int size = 10; size < 50; ++size)
    for (float outline : {0.f, 1.5f})
      renderer->Text().Layout("Glimmerhoard 1.235 Mb",
                              {.weight = FontWeight::Bold, .size = float(size), .outlineWidth = outline});
  EXPECT_LT(mallinfo2().uordblks - before, size_t{6} << 20);
  // After all those sizes, a size lays out exactly as in an engine that never saw another.
  std::unique_ptr<Renderer> fresh = Renderer::Offscreen(1080, 1920);
  ASSERT_TRUE(fresh);
  for (float size : {37.f, 12.f}) {
    const TextStyle style{.weight = FontWeight::Bold, .size = size, .outlineWidth = 1.5f};
    TextLayout reused = renderer->Text().Layout("Medicinal Herb Farms", style);
    TextLayout first = fresh->Text().Layout("Medicinal Herb Farms", style);
    EXPECT_EQ(reused.size, first.size);
    // Must stop the test on a mismatch, since the loop below indexes both lists by the length of
    // one.
    ASSERT_EQ(reused.quads.size(), first.quads.size());
    for (size_t i = 0; i < first.quads.size(); ++i) EXPECT_EQ(reused.quads[i].rect, first.quads[i].rect);
  }
}

TEST_F(TextEngineTest, UnscaledTextMeetsThePixelGrid) {
  TextLayout layout = renderer->Text().Layout("Open 3 Boxes", {.size = 30});
  Image snapped = Draw(layout, {0, 0});
  // A quarter pixel off, it is drawn on the same pixels rather than smeared across two.
  Image nudged = Draw(layout, {0.12f, -0.1f});
  EXPECT_EQ(snapped.rgba, nudged.rgba);
  // Stems are solid: some pixels are fully inked.
  int solid = 0;
  for (size_t i = 0; i < snapped.rgba.size(); i += 4) solid += snapped.rgba[i] == 255;
  EXPECT_GT(solid, 50);
}

TEST_F(TextEngineTest, DrawsTagColoursAndOutlines) {
  TextStyle style{.weight = FontWeight::Bold, .size = 40, .outlineColor = {0, 0, 1, 1}, .outlineWidth = 3};
  TextLayout layout = renderer->Text().Layout("[ff0000]I[-]I", style);
  // The grey ground matches none of the three colours counted, and exact matches leave out the
  // blended edge pixels, so each count is of fully covered pixels only.
  Image image = Draw(layout, {0, 0}, {0.5f, 0.5f, 0.5f, 1});
  int red = 0, white = 0, blue = 0;
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    const uint8_t* p = &image.rgba[i];
    red += p[0] == 255 && p[1] == 0 && p[2] == 0;
    white += p[0] == 255 && p[1] == 255 && p[2] == 255;
    blue += p[0] == 0 && p[1] == 0 && p[2] == 255;
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(white, 100);
  EXPECT_GT(blue, 100);
}

TEST_F(TextEngineTest, AFullGlyphCacheStartsAfreshAndStillDraws) {
  TextLayout last;
  // Each round asks for a new size and so for ten new glyph images, until the cache has to start
  // over. The loop ends right after the layout that caused it, so the text drawn below is that
  // one. The limit of 60 makes a cache that never resets fail the assertion instead of looping
  // forever.
  for (int size = 0; renderer->Text().CacheResets() == 0 && size < 60; ++size)
    last = renderer->Text().Layout("ABCDEFGHIJ", {.size = 150.f + size});
  ASSERT_GT(renderer->Text().CacheResets(), 0);
  Image image = Draw(last, {0, 0});
  int inked = 0;
  for (size_t i = 0; i < image.rgba.size(); i += 4) inked += image.rgba[i] > 0;
  EXPECT_GT(inked, 10000);
}

}  // namespace
}  // namespace gh
