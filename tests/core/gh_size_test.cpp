/*
 * Checks two ways of shortening an amount: Pretty writes it as text with a unit, and
 * RoundTo3DigitValue returns a number with about three leading digits. They round halves
 * differently, so their results for the same amount need not agree.
 */
#include "core/gh_size.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/number_culture.h"

namespace gh {
namespace {

struct PrettyCase {
  double amount;
  const char* format;
  const char* text;
};

TEST(GHSize, PrettyStepsByThousands) {
  // The amount is divided by 1000 per step and then rounded, halves going away from zero: 1250 is
  // 1.25 and shows as 1.3, 1005 shows as 1.01. Negative amounts stay in " b", and one that rounds
  // to zero loses its minus sign.
  const PrettyCase cases[] = {
      {0, "{0:0.##}", "0 b"},
      {0.5, "{0:0.##}", "0.5 b"},
      {0.123, "{0:0.#}", "0.12 b"},  // one decimal becomes two below 1
      {12.5, "{0:0.#}", "12.5 b"},
      {999.999, "{0:0.##}", "1000 b"},
      {1000, "{0:0.##}", "1 Kb"},
      {1234, "{0:0.##}", "1.23 Kb"},
      {1235, "{0:0.##}", "1.24 Kb"},
      {1005, "{0:0.##}", "1.01 Kb"},
      {1250, "{0:0.#}", "1.3 Kb"},
      {1234, "{0:0.000}", "1.234 Kb"},
      {2000, "{0:0.00}", "2.00 Kb"},
      {999999, "{0:0.##}", "1000 Kb"},  // the step is chosen before rounding
      {1234567, "{0:0.0}", "1.2 Mb"},
      {1.5e9, "{0:0.##}", "1.5 Gb"},
      {2e15, "{0:0.##}", "2 Pb"},
      {3.5e18, "{0:0.##}", "3.5 Eb"},
      {5e24, "{0:0.##}", "5 Yb"},
      {6e27, "{0:0.##}", "6 Bb"},
      {9.9999e28, "{0:0.000}", "99.999 Bb"},
      {9.9999e28, "{0:0.##}", "100 Bb"},
      {1e30, "{0:0.##}", "1000 Bb"},  // there is no unit above " Bb"
      {1e33, "{0:0.##}", "1000000 Bb"},
      {-5000, "{0:0.##}", "-5000 b"},
      {-0.001, "{0:0.##}", "0 b"},
      {std::numeric_limits<double>::quiet_NaN(), "{0:0.##}", "NaN b"},
      {1500, "Total: {0:0.#}", "Total: 1.5 Kb"},
  };
  for (const PrettyCase& c : cases) EXPECT_EQ(GHSize::Pretty(c.amount, c.format), c.text) << c.amount;
  EXPECT_EQ(GHSize::Pretty(4e21), "4 Zb");
}

TEST(GHSize, PrettyWritesTheDevicesDecimalSeparator) {
  const NumberCulture comma{.decimalSeparator = ",", .groupSeparator = "."};
  // The culture holds while this object lives, so it needs a name; an unnamed one would end at
  // once.
  NumberCulture::Use use(comma);
  EXPECT_EQ(GHSize::Pretty(1234), "1,23 Kb");
  EXPECT_EQ(GHSize::Pretty(0.123, "{0:0.#}"), "0,12 b");
}

TEST(GHSize, RoundTo3DigitValue) {
  // Halves go to the even digit here: 124500 is 124.5 thousands and becomes 124000, 125500 becomes
  // 126000. Below 1000 the fraction is cut off, and negative amounts come back unchanged.
  const std::pair<double, double> cases[] = {
      {999.99, 999},    {-5000, -5000},   {1000, 1000},      {1234, 1230},    {1235, 1240},
      {1005, 1000},  // unlike Pretty, which shows 1.01 Kb
      {1500, 1500},     {12345, 12300},   {99949, 99900},    {99950, 100000}, {123456, 123000},
      {124500, 124000}, {125500, 126000}, {999999, 1000000}, {2.5e9, 2.5e9},  {1.2345e28, 1.23e28},
  };
  for (const auto& [amount, rounded] : cases) EXPECT_DOUBLE_EQ(GHSize::RoundTo3DigitValue(amount), rounded) << amount;
}

TEST(GHSize, RoundTo3DigitValueReturnsForValuesThatAreNotFinite) {
  const double infinity = std::numeric_limits<double>::infinity();
  // Infinity divided by ten is still infinity, so a loop that scales down until the value is small
  // would never end.
  EXPECT_EQ(GHSize::RoundTo3DigitValue(infinity), infinity);
  EXPECT_EQ(GHSize::RoundTo3DigitValue(-infinity), -infinity);
  EXPECT_TRUE(std::isnan(GHSize::RoundTo3DigitValue(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace gh
