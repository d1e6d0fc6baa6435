/*
 * Checks that DoubleString writes doubles as plain decimals with no exponent, in an accurate form
 * and in a fast one limited to 15 significant digits. Both are compared with fixed texts that
 * cover large, small, negative and special values.
 */
#include "numerics/double_string.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace gh {
namespace {

TEST(DoubleStringTest, SpellsOutTheRoundTripDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // The double nearest to 1234567890123456.7 is 1234567890123456.75, and the single decimal .8 is
  // enough to read that same double back.
  const Case cases[] = {
      {1e20, "100000000000000000000"},
      {1.5e20, "150000000000000000000"},
      {-1.5e20, "-150000000000000000000"},
      {1.5e-5, "0.000015"},
      {-1.5e-5, "-0.000015"},
      {1e-5, "0.00001"},
      {1.5e-7, "0.00000015"},
      {123.25, "123.25"},
      {2, "2"},
      // More digits after the separator than the exponent moves.
      {1234567890123456.7, "1234567890123456.8"},
      {1e15, "1000000000000000"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(DoubleString::ToLongStringAccurate(c.value), c.text) << c.value;
  const std::string tiny = DoubleString::ToLongStringAccurate(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(tiny, "0." + std::string(323, '0') + "5");
}

TEST(DoubleStringTest, FastFormKeepsFifteenDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // Digits past the fifteenth are rounded away and filled with zeros, so 123456789012345678
  // becomes 123456789012346 followed by 000.
  const Case cases[] = {
      {1234.5, "1234.5"},
      {2, "2"},
      {0.1, "0.1"},
      {1.0 / 3, "0.333333333333333"},
      {-2.5e-8, "-0.000000025"},
      {1e21, "1000000000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(DoubleString::ToLongStringFast(c.value), c.text) << c.value;
  // The value is about 4.94e-324, so its first digit is the 324th decimal, after 323 zeros.
  const std::string tiny = DoubleString::ToLongStringFast(std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(tiny, "0." + std::string(323, '0') + "494065645841247");
}

}  // namespace
}  // namespace gh
