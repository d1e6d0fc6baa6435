/*
 * Feeds marked-up strings to TextTags and checks what comes out. A table of cases compares the
 * stripped text and the colour of the last character, and separate tests look at single characters
 * for the raised flag, the size, the code point and the place in the bytes. Text that only
 * resembles a tag has to come through letter for letter.
 */
#include "engine/text/text_tags.h"

#include <gtest/gtest.h>

namespace gh {
namespace {

// lastColor belongs to the last character left after parsing, so a case can end on the letter
// whose colour matters: "[ff8800]a[00ff00]b[-]c" ends on c, which is orange again.
struct TagCase {
  const char* text;
  const char* shown;
  Color lastColor;
};

class TextTagsCases : public ::testing::TestWithParam<TagCase> {};

TEST_P(TextTagsCases, ColoursAndLiterals) {
  const TagCase& c = GetParam();
  std::vector<TaggedChar> chars = TextTags::Parse(c.text);
  EXPECT_EQ(TextTags::Strip(c.text), c.shown);
  // Stops the case here when nothing was parsed, since back() on an empty vector is undefined.
  ASSERT_FALSE(chars.empty());
  EXPECT_EQ(chars.back().color, c.lastColor) << c.text;
}

const Color kOrange = Color::Hex(0xff8800ff);

INSTANTIATE_TEST_SUITE_P(Tags, TextTagsCases,
                         ::testing::Values(TagCase{"[ff8800]x", "x", kOrange},                   // never closed
                                           TagCase{"[FF8800]x", "x", kOrange},                   // either case
                                           TagCase{"[Ff880080]x", "x", Color::Hex(0xff880080)},  // with alpha
                                           TagCase{"[ff8800]a[00ff00]b[-]c", "abc", kOrange},    // [-] goes back one
                                           TagCase{"[ff8800]a[-][-]b", "ab", kWhite},  // and no further than none
                                           TagCase{"[ff88]x", "[ff88]x", kWhite},      // wrong length: literal
                                           TagCase{"[gg8800]x", "[gg8800]x", kWhite},  // not hex: literal
                                           TagCase{"[b]x", "[b]x", kWhite},            // unknown tag: literal
                                           TagCase{"a [ff0000", "a [ff0000", kWhite},  // no closing bracket
                                           TagCase{"x^[sup]2[/sup]", "x^2", kWhite},
                                           TagCase{"a<size=34>b</size>c", "abc", kWhite},
                                           TagCase{"<size=x>a</b>", "<size=x>a</b>", kWhite},  // not a size
                                           TagCase{"a <size=3", "a <size=3", kWhite}));        // never closed

TEST(TextTags, SupMarksTheCharactersUntilItsEnd) {
  std::vector<TaggedChar> chars = TextTags::Parse("m[sup]23[/sup]x");
  ASSERT_EQ(chars.size(), 4u);
  EXPECT_FALSE(chars[0].sup);
  EXPECT_TRUE(chars[1].sup);
  EXPECT_TRUE(chars[2].sup);
  EXPECT_FALSE(chars[3].sup);
}

TEST(TextTags, SizeTagsNestAndAnUnmatchedEndIsDropped) {
  std::vector<TaggedChar> chars = TextTags::Parse("a<size=34>b<SIZE=12.5>c</size>d</size>e</size>f");
  ASSERT_EQ(chars.size(), 6u);
  // A size of 0 means that no size tag is in force; closing 12.5 brings back 34, not 0.
  const float sizes[] = {0, 34, 12.5f, 34, 0, 0};
  for (size_t i = 0; i < chars.size(); ++i) EXPECT_FLOAT_EQ(chars[i].size, sizes[i]) << i;
  // The tag's eight characters stay as text, and x makes nine.
  EXPECT_EQ(TextTags::Parse("<size=0>x").size(), 9u) << "a size of nothing is text";
}

TEST(TextTags, DecodesUtf8AndReplacesBrokenBytes) {
  // The literal is split after \xff because a hex escape would otherwise swallow the following a.
  // The sound pair takes bytes 0 and 1 and the broken byte is 2, which puts a at offset 3.
  std::vector<TaggedChar> chars = TextTags::Parse(
      "\xc3\xa9\xff"
      "a");
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[0].code, U'\u00e9');
  EXPECT_EQ(chars[0].length, 2u);
  EXPECT_EQ(chars[1].code, U'\uFFFD');
  EXPECT_EQ(chars[2].code, U'a');
  EXPECT_EQ(chars[2].offset, 3u);
}

}  // namespace
}  // namespace gh
