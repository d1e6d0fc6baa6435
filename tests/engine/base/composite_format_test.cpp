/*
 * Checks formatting with numbered placeholders in braces, in the style of .NET composite formats,
 * along with the number cultures and enum names it draws on. A table of cases sends one value at a
 * time through FormatArgs in two cultures, one with a decimal point and one with a decimal comma.
 * The other tests cover the placing of arguments, refused formats, the culture bound to the
 * thread, locale lookup and enum names in both directions.
 */
#include "engine/base/composite_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gh {

namespace {
enum class Fruit { Apple, Pear };
}  // namespace

// A specialisation has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after it.
template <>
struct EnumTable<Fruit> {
  static constexpr std::pair<Fruit, std::string_view> entries[] = {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}};
};

namespace {

const NumberCulture kDot = NumberCulture::Invariant();
// The two separators of the invariant culture swapped, so code that mixes them up fails in both
// columns.
const NumberCulture kComma{.decimalSeparator = ",", .groupSeparator = "."};

struct Case {
  const char* format;
  FormatArg value;
  const char* dot;
  const char* comma;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show a failing case readably
// instead of as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.format << " -> " << c.dot; }

class FormatSpecifier : public testing::TestWithParam<Case> {};

TEST_P(FormatSpecifier, WritesInBothCultures) {
  const Case& c = GetParam();
  const FormatArg args[] = {c.value};
  EXPECT_EQ(FormatArgs(kDot, c.format, args), c.dot) << c.format;
  EXPECT_EQ(FormatArgs(kComma, c.format, args), c.comma) << c.format;
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. Rounding to significant digits
// comes before the pattern: 16777215 as a float has eight digits, is cut to seven and comes out as
// 16777220 even with two decimals asked for.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatSpecifier,
    testing::Values(
        // Custom patterns: "#" digits drop trailing zeros, and so the point; "0" digits stay.
        Case{"{0:0}", 2.5, "3", "3"}, Case{"{0:0}", -2.5, "-3", "-3"}, Case{"{0:0.#}", 1.25, "1.3", "1,3"},
        Case{"{0:0.#}", 3.0, "3", "3"}, Case{"{0:0.##}", 0.5, "0.5", "0,5"},
        // 15 significant digits first, then halves away: the double nearest 1.005 lies below it.
        Case{"{0:0.##}", 1.005, "1.01", "1,01"}, Case{"{0:0.##}", 999.999, "1000", "1000"},
        Case{"{0:0.##}", int64_t{7}, "7", "7"}, Case{"{0:0.0}", 2.0, "2.0", "2,0"},
        Case{"{0:0.00}", 0.004, "0.00", "0,00"}, Case{"{0:0.000}", 1.234, "1.234", "1,234"},
        Case{"{0:00}", int64_t{5}, "05", "05"}, Case{"{0:00}", 123.4, "123", "123"},
        Case{"{0:#,###0}", int64_t{1234567}, "1,234,567", "1.234.567"}, Case{"{0:#,###0}", int64_t{0}, "0", "0"},
        Case{"{0:#,###0}", -999.5, "-1,000", "-1.000"},
        // Never "-0", whatever rounds a negative value to zero.
        Case{"{0:0.##}", -0.001, "0", "0"}, Case{"{0:F1}", -0.04, "0.0", "0,0"}, Case{"{0}", -0.0, "0", "0"},
        // Standard formats.
        Case{"{0:N0}", 1234567.5, "1,234,568", "1.234.568"}, Case{"{0:N0}", int64_t{-999}, "-999", "-999"},
        Case{"{0:F1}", 0.25, "0.3", "0,3"}, Case{"{0:F2}", int64_t{3}, "3.00", "3,00"},
        Case{"{0:F2}", 1234.5, "1234.50", "1234,50"}, Case{"{0:D2}", int64_t{5}, "05", "05"},
        Case{"{0:D2}", int64_t{-5}, "-05", "-05"}, Case{"{0:d3}", int64_t{7}, "007", "007"},
        Case{"{0:D1}", int64_t{123}, "123", "123"},
        // A float is taken to 7 significant digits, as it was meant, not to the digits of its binary value.
        Case{"{0:0.##}", 0.1f, "0.1", "0,1"}, Case{"{0}", 0.1f, "0.1", "0,1"},
        Case{"{0:F2}", 16777215.f, "16777220.00", "16777220,00"},
        // Without a pattern.
        Case{"{0}", 0.1 + 0.2, "0.3", "0,3"}, Case{"{0}", 1e15, "1E+15", "1E+15"},
        Case{"{0}", 123456789012345.0, "123456789012345", "123456789012345"}, Case{"{0}", 1.5e-7, "1.5E-07", "1,5E-07"},
        Case{"{0}", int64_t{-9223372036854775807 - 1}, "-9223372036854775808", "-9223372036854775808"},
        Case{"{0:0.##}", std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
        Case{"{0:F2}", -std::numeric_limits<double>::infinity(), "-Infinity", "-Infinity"},
        // Text ignores a pattern.
        Case{"{0:0.##}", std::string("ab"), "ab", "ab"}));

TEST(Format, PlacesArgumentsByIndex) {
  EXPECT_EQ(Format(kDot, "{1} before {0}, {1} again", "a", "b"), "b before a, b again");
  // Arguments that no placeholder names are ignored, not refused.
  EXPECT_EQ(Format(kDot, "only {0}", 1, 2, 3), "only 1");
  // A doubled brace is one literal brace, so the first group reads as a brace, argument 0 and a
  // closing brace.
  EXPECT_EQ(Format(kDot, "{{{0}}} {{}}", 5), "{5} {}");
  EXPECT_EQ(Format(kDot, "no arguments"), "no arguments");
  EXPECT_EQ(Format(kDot, "{0} {1} {2} {3}", Fruit::Pear, true, 'x', 2.5f), "Pear True x 2.5");
  EXPECT_EQ(Format(kComma, "{0:0.##} of {1}", 1.5, std::string("ore")), "1,5 of ore");
}

// The one argument is the double 1.5. That makes {1} out of range and {0:D2} a misfit, since D
// takes whole numbers; the rest are unbalanced or empty braces and forms the formatter does not
// accept, such as alignment, percent and sections.
TEST(Format, RefusesTextsThatDoNotFitTheArguments) {
  for (const char* bad :
       {"{1}", "{", "}", "{0", "{x}", "{}", "{0:E2}", "{0:D2}", "{0:0'x'0}", "{0,5}", "{0:0%}", "{0:0;-0}"}) {
    EXPECT_THROW(Format(kDot, bad, 1.5), FormatError) << bad;
  }
}

// Bindings nest: the innermost one applies, and the end of its scope brings back the one before.
TEST(Format, UsesTheCultureBoundOnTheThread) {
  EXPECT_EQ(Format("{0:0.0}", 1.5), "1.5");
  {
    NumberCulture::Use comma(kComma);
    EXPECT_EQ(Format("{0:0.0}", 1.5), "1,5");
    {
      NumberCulture::Use dot(kDot);
      EXPECT_EQ(Format("{0:0.0}", 1.5), "1.5");
    }
    EXPECT_EQ(Format("{0:0.0}", 1.5), "1,5");
  }
  EXPECT_EQ(Format("{0:0.0}", 1.5), "1.5");
}

TEST(NumberCulture, UnknownLocalesAreInvariant) {
  EXPECT_EQ(NumberCulture::ForLocale("C"), NumberCulture::Invariant());
  EXPECT_EQ(NumberCulture::ForLocale("xx_NOWHERE.UTF-8"), NumberCulture::Invariant());
  EXPECT_EQ(NumberCulture::ForLocale("C.UTF-8"), NumberCulture::Invariant());
}

TEST(EnumNames, GoBothWays) {
  EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
  // A value without an entry is written as its number, and such a number parses back to the same
  // value.
  EXPECT_EQ(EnumName(static_cast<Fruit>(7)), "7");
  EXPECT_EQ(EnumParse<Fruit>("Apple"), Fruit::Apple);
  EXPECT_EQ(EnumParse<Fruit>("7"), static_cast<Fruit>(7));
  // Names match exactly, so a change of case or a trailing blank gives nullopt, as does a number
  // with text after it.
  for (const char* bad : {"apple", "", "7x", "Pear "}) EXPECT_EQ(EnumParse<Fruit>(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace gh
