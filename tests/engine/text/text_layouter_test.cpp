#include "engine/text/text_layouter.h"

#include <gtest/gtest.h>

namespace gh {
namespace {

// A monospaced font: every character (spaces too) is as wide as the pixel size, ascent 0.8, descent 0.2 and line
// height 1.2 of it, ink filling the advance from the baseline to the ascent.
class MonoFont : public FontMetrics {
 public:
  LineMetrics Line(FontWeight, int px) override { return {px * 8 / 10, px * 2 / 10, px * 12 / 10}; }
  int Advance(FontWeight, int px, char32_t) override { return px; }
  int Kerning(FontWeight, int, char32_t, char32_t) override { return 0; }
  GlyphBox Box(const GlyphKey& key) override {
    if (key.code == U' ') return {};
    int ascent = key.pixelSize * 8 / 10;
    return {-key.outline, -ascent - key.outline, key.pixelSize + 2 * key.outline, ascent + 2 * key.outline};
  }
};

TextLayout Lay(std::string_view text, Vec2 max, TextOverflow overflow = TextOverflow::Wrap, TextStyle style = {}) {
  MonoFont font;
  if (style.size == TextStyle{}.size) style.size = 10;
  return TextLayouter::Layout(font, text, style, max, overflow, 1);
}

std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLine& line : layout.lines) lines.push_back(line.text);
  return lines;
}

using Strings = std::vector<std::string>;

struct WrapCase {
  const char* text;
  float width;
  Strings lines;
  const char* wrapped;
};

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksAtSpacesAndCutsOnlyWhatCannotFit) {
  const WrapCase& c = GetParam();
  TextLayout layout = Lay(c.text, {c.width, 0});
  EXPECT_EQ(Lines(layout), c.lines);
  EXPECT_EQ(layout.wrapped, c.wrapped);
  for (const TextLine& line : layout.lines) EXPECT_LE(line.width, c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Wrapping,
    ::testing::Values(WrapCase{"aaa bbb ccc", 75, {"aaa bbb", "ccc"}, "aaa bbb\nccc"},
                      WrapCase{"aaa   bbb", 45, {"aaa", "bbb"}, "aaa\nbbb"},  // the spaces at the break go
                      WrapCase{"abcdefghij", 45, {"abcd", "efgh", "ij"}, "abcd\nefgh\nij"},
                      WrapCase{"ab\n\ncd", 100, {"ab", "", "cd"}, "ab\n\ncd"},
                      WrapCase{"ab \n cd", 100, {"ab", "cd"}, "ab\ncd"},
                      WrapCase{"[ff0000]aaa [00ff00]bbb", 45, {"aaa", "bbb"}, "[ff0000]aaa\n[00ff00]bbb"},
                      WrapCase{"\xe3\x81\x82\xe3\x81\x84\xe3\x81\x86",
                               25,
                               {"\xe3\x81\x82\xe3\x81\x84", "\xe3\x81\x86"},
                               "\xe3\x81\x82\xe3\x81\x84\n\xe3\x81\x86"}));  // Japanese breaks anywhere

TEST(TextLayouter, MeasuresTheLinesAndPlacesThemInTheBox) {
  TextLayout layout = Lay("aaa bbb ccc", {75, 0});
  // Two lines: the widest is 70; 12 between baselines, plus 8 + 2 for the last line.
  EXPECT_EQ(layout.size, (Vec2{70, 22}));
  EXPECT_EQ(layout.box, (Vec2{75, 22}));
  EXPECT_FLOAT_EQ(layout.lines[0].baseline, 11 - 8);
  EXPECT_FLOAT_EQ(layout.lines[1].baseline, 11 - 20);
  EXPECT_TRUE(layout.wrapped.find('\n') != std::string::npos);
}

TEST(TextLayouter, AlignsEachLineInTheBox) {
  struct Case {
    TextAlign align;
    float left, top;  // of the first glyph, in units about the box's centre
  };
  for (Case c :
       {Case{TextAlign::TopLeft, -50, 50}, Case{TextAlign::Center, -10, 5}, Case{TextAlign::BottomRight, 30, -40}}) {
    TextStyle style{.align = c.align};
    TextLayout layout = Lay("ab", {100, 100}, TextOverflow::Wrap, style);
    ASSERT_EQ(layout.quads.size(), 2u);
    EXPECT_FLOAT_EQ(layout.quads[0].rect.x, c.left) << static_cast<int>(c.align);
    EXPECT_FLOAT_EQ(layout.quads[0].rect.Top(), c.top) << static_cast<int>(c.align);
  }
}

TEST(TextLayouter, ShrinksToTheLargestSizeThatFits) {
  // At 9 pixels "aaaa" and "bbbb" take 36 x 19; at 10 they would take 22 in height.
  TextLayout layout = Lay("aaaa bbbb", {50, 20}, TextOverflow::ShrinkToFit, {.size = 20});
  EXPECT_FLOAT_EQ(layout.fontSize, 9);
  EXPECT_EQ(Lines(layout), (Strings{"aaaa", "bbbb"}));
  EXPECT_LE(layout.size.x, 50);
  EXPECT_LE(layout.size.y, 20);
  // A word is never cut while a smaller size keeps it whole.
  EXPECT_EQ(Lines(Lay("abcdefghij", {50, 100}, TextOverflow::ShrinkToFit, {.size = 20})), (Strings{"abcdefghij"}));
  // On one line, shrinking is the only way to fit.
  TextLayout single = Lay("aaaa bbbb", {50, 100}, TextOverflow::ShrinkToFit, {.size = 20, .maxLines = 1});
  EXPECT_FLOAT_EQ(single.fontSize, 5);
  EXPECT_EQ(single.lines.size(), 1u);
  // Text that fits keeps its size.
  EXPECT_FLOAT_EQ(Lay("ab", {50, 20}, TextOverflow::ShrinkToFit, {.size = 10}).fontSize, 10);
}

TEST(TextLayouter, ClampLeavesOutTheLinesBelowTheBox) {
  TextLayout layout = Lay("aaa bbb ccc", {35, 30}, TextOverflow::Clamp);
  EXPECT_EQ(Lines(layout), (Strings{"aaa", "bbb"}));
  EXPECT_TRUE(layout.truncated);
  EXPECT_EQ(layout.wrapped, "aaa\nbbb");
  EXPECT_LE(layout.size.y, 30);
  // Wrap lets the text grow instead, and the box with it.
  TextLayout grown = Lay("aaa bbb ccc", {35, 30}, TextOverflow::Wrap);
  EXPECT_EQ(grown.lines.size(), 3u);
  EXPECT_FLOAT_EQ(grown.box.y, 34);
  EXPECT_FALSE(grown.truncated);
}

TEST(TextLayouter, ATagSetsTheColourAndTheStyleMayShowItsOwnForIt) {
  // Gold on a dark label draws gold; the label's transparency still applies.
  TextStyle style{.color = Color::Rgb(0x2b2140, 0.5f)};
  TextLayout layout = Lay("[ffc94d]a[ff000080]b[-][-]c", {}, TextOverflow::Wrap, style);
  ASSERT_EQ(layout.quads.size(), 3u);
  EXPECT_EQ(layout.quads[0].color, Color::Rgb(0xffc94d, 0.5f));
  EXPECT_EQ(layout.quads[1].color, (Color{1, 0, 0, 0.5f * 128 / 255.f}));
  EXPECT_EQ(layout.quads[2].color, style.color);
  EXPECT_EQ(Lines(layout), (Strings{"abc"}));

  // A label on a light ground shows its own green for the texts' bright one, and any other tag as it is.
  const TagColour onPaper[] = {{0x00ff00, Color::Rgb(0x2c8a4a)}};
  style = {.color = Color::Rgb(0x2b2140), .tagColours = onPaper};
  layout = Lay("[00FF00]a[0000ff]b", {}, TextOverflow::Wrap, style);
  ASSERT_EQ(layout.quads.size(), 2u);
  EXPECT_EQ(layout.quads[0].color, Color::Rgb(0x2c8a4a));
  EXPECT_EQ(layout.quads[1].color, Color::Rgb(0x0000ff));
}

TEST(TextLayouter, SupIsSmallerAndRaised) {
  TextLayout layout = Lay("m[sup]2", {}, TextOverflow::Wrap, {.size = 20});
  ASSERT_EQ(layout.quads.size(), 2u);
  const Rect &base = layout.quads[0].rect, &sup = layout.quads[1].rect;
  EXPECT_LT(sup.height, base.height);
  EXPECT_GT(sup.y, base.y);
  EXPECT_FLOAT_EQ(sup.x, base.Right());
}

TEST(TextLayouter, SizedTypeKeepsItsRatioToTheLabelAlsoWhenItShrinks) {
  // "ab" at the label's 20 and "cd" at 10: 60 pixels wide at full size.
  const TextStyle style{.size = 20};
  TextLayout full = Lay("ab<size=10>cd</size>", {}, TextOverflow::Wrap, style);
  ASSERT_EQ(full.quads.size(), 4u);
  EXPECT_FLOAT_EQ(full.quads[2].rect.width, 10);
  EXPECT_FLOAT_EQ(full.size.x, 60);
  TextLayout shrunk = Lay("ab<size=10>cd</size>", {30, 100}, TextOverflow::ShrinkToFit, style);
  ASSERT_EQ(shrunk.quads.size(), 4u);
  EXPECT_FLOAT_EQ(shrunk.quads[0].rect.width, 10);
  EXPECT_FLOAT_EQ(shrunk.quads[2].rect.width, 5);
  // Larger type makes its line taller.
  EXPECT_GT(Lay("a<size=40>b", {}, TextOverflow::Wrap, style).size.y, full.size.y);
}

TEST(TextLayouter, OutlinesComeFirstAndAreCounted) {
  TextLayout layout = Lay("ab", {}, TextOverflow::Wrap, {.outlineColor = kBlack, .outlineWidth = 2});
  ASSERT_EQ(layout.quads.size(), 4u);
  EXPECT_EQ(layout.quads[0].glyph.outline, 2);
  EXPECT_EQ(layout.quads[1].glyph.outline, 2);
  EXPECT_EQ(layout.quads[2].glyph.outline, 0);
  EXPECT_EQ(layout.size, (Vec2{24, 14}));
  // The outline stays inside the measured size.
  EXPECT_FLOAT_EQ(layout.quads[0].rect.x, -12);
}

TEST(TextLayouter, EmptyTextHasNoLines) {
  TextLayout layout = Lay("", {100, 100});
  EXPECT_TRUE(layout.lines.empty());
  EXPECT_EQ(layout.size, (Vec2{0, 0}));
  EXPECT_EQ(layout.wrapped, "");
}

}  // namespace
}  // namespace gh
