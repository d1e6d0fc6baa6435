/*
 * Tests how BigFloat reads decimal text and writes it back, with fixed strings for the odd forms
 * and random numbers checked against MPFR. Output depends on two settings shared by all numbers,
 * the count of rounding digits and the rounding mode, so tests that change them use a fixture that
 * puts the defaults back. With those defaults the last three digits are rounded away and trailing
 * zeros trimmed, which the expected strings throughout rely on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "numerics/big_float.h"
#include "oracle.h"

namespace gh {
namespace {

using oracle::Mpfr;
using Mode = BigFloat::RoundingModeType;

const PrecisionSpec k128(128);

// Restores the shared text settings after a test that changes them.
class BigFloatTextTest : public testing::Test {
 protected:
  // The destructor runs after a failed expectation too, so the next test again starts with 3
  // digits and TRIM.
  ~BigFloatTextTest() override {
    BigFloat::SetRoundingDigits(3);
    BigFloat::SetRoundingMode(Mode::TRIM);
  }
};

TEST_F(BigFloatTextTest, ReadsDecimalText) {
  struct Case {
    const char* text;
    const char* value;
  };
  // The reader is lenient: it skips commas, ignores a second point but reads on behind it, stops
  // at an unknown character, and treats an exponent without digits as absent. Empty text is zero.
  // A value too large for the exponent becomes Infinity.
  const Case cases[] = {
      {"12.5", "12.5"},
      {"-0.25", "-0.25"},
      {"1.5e3", "1500"},
      {"25e-1", "2.5"},
      {"1,234.5", "1234.5"},
      {"1.5eX", "1.5"},
      {"NaN", "NaN"},
      {"Infinity", "Infinity"},
      {"-Infinity", "-Infinity"},
      {" -7 ", "-7"},
      {"+3", "3"},
      {"", "0.0"},
      {"5.", "5"},
      {"0.1.2", "0.12"},
      {"7x9", "7"},
      {"2.5E+2", "250"},
      {"1e2147483647", "Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(BigFloat(c.text, k128).ToString(), c.value) << c.text;
  // An exponent of -2^31 ends with a value far below any other.
  const BigFloat tiny("1e-2147483648", k128);
  // Negating -2^31 overflows a 32-bit integer, so a mistake in the exponent's sign handling would
  // show here as a huge number or a zero.
  EXPECT_TRUE(tiny.GreaterThan(0));
  EXPECT_TRUE(tiny.LessThan(BigFloat("1e-100000000", k128)));
}

TEST_F(BigFloatTextTest, ReadsWithinTwoUlpOfMpfr) {
  oracle::Operands operands(41);
  for (const int bits : {32, 64, 128, 512}) {
    for (int i = 0; i < 40; ++i) {
      std::string text = operands.Between(0, 1) ? "-" : "";
      // Up to 60 digits in all are far more than 32 or 64 bits can hold, so the rounding of long
      // input is tested as well.
      for (int d = operands.Between(1, 30); d > 0; --d) text += static_cast<char>('0' + operands.Between(0, 9));
      text += ".";
      for (int d = operands.Between(1, 30); d > 0; --d) text += static_cast<char>('0' + operands.Between(0, 9));
      text += "e" + std::to_string(operands.Between(-60, 60));
      Mpfr want(bits + 64);
      mpfr_set_str(want.get(), text.c_str(), 10, MPFR_RNDN);
      EXPECT_LE(oracle::UlpDistance(BigFloat(text, PrecisionSpec(bits)), want, bits), 2) << text << " at " << bits;
    }
  }
}

TEST_F(BigFloatTextTest, WritesEveryDigitTheWidthResolves) {
  EXPECT_EQ(BigFloat(0.5, k128).ToString(), "0.5");
  const BigFloat third = BigFloat(1, k128) / BigFloat(3, k128);
  // 128 bits resolve 38 decimal digits, and the default setting rounds away three of them.
  EXPECT_EQ(third.ToString(), "0." + std::string(35, '3'));
  BigFloat::SetRoundingDigits(0);
  const std::string all = third.ToString();
  EXPECT_EQ(all.size(), 2u + 38u) << all;
  // Without rounding the last digits may differ from 3, so only their number and kind are checked.
  EXPECT_EQ(all.find_first_not_of("0123456789", 2), std::string::npos) << all;
  BigFloat::SetRoundingDigits(3);
  BigFloat::SetRoundingMode(Mode::EXACT);
  // EXACT keeps the trailing zeros that TRIM removes, but a zero is written as 0.0 in either mode.
  EXPECT_EQ(BigFloat(0.5, k128).ToString(), "0.50000000000000000000000000000000000");
  EXPECT_EQ(BigFloat(k128).ToString(), "0.0");
}

// All but the last printed digit agree with the exact decimal expansion, whose last digit may be one off either way.
TEST_F(BigFloatTextTest, WrittenDigitsMatchMpfr) {
  oracle::Operands operands(42);
  for (const int bits : {32, 64, 128, 512}) {
    for (int i = 0; i < 30; ++i) {
      // These exponents keep the text in plain decimal form. In the exponent form the digits after
      // the E would be collected below as if they belonged to the number.
      const BigFloat x = operands.Float(bits, -9, bits / 2 - 1);
      const std::string text = x.ToString();
      std::string digits;
      for (const char c : text) {
        if (c >= '0' && c <= '9') digits += c;
      }
      const size_t point = text.find('.');
      // Counts the characters before the point, less the minus sign: in "-12.5" the point is at
      // index 3, which leaves 2.
      const long integerDigits =
          static_cast<long>(point == std::string::npos ? text.size() : point) - (x.Sign() ? 1 : 0);
      Mpfr exact(bits);
      oracle::ToMpfr(x, exact);
      mpfr_abs(exact.get(), exact.get(), MPFR_RNDN);
      // The same digits from MPFR, as an integer: |x| * 10^(printed fraction digits).
      Mpfr scaled(bits + 4 * static_cast<long>(digits.size()) + 64);
      mpfr_mul_ui(scaled.get(), exact.get(), 1, MPFR_RNDN);
      // Multiplies by ten once for each digit after the point, so 12.5 becomes 125. Each step
      // needs fewer than 4 more bits, and the width of scaled allows for that, so the products
      // stay exact.
      for (size_t k = static_cast<size_t>(integerDigits); k < digits.size(); ++k) {
        mpfr_mul_ui(scaled.get(), scaled.get(), 10, MPFR_RNDN);
      }
      mpz_class want, got(digits, 10);
      mpfr_get_z(want.get_mpz_t(), scaled.get(), MPFR_RNDN);
      EXPECT_LE(abs(got - want), 1) << text << " at " << bits;
    }
  }
}

TEST_F(BigFloatTextTest, SwitchesToTheExponentForm) {
  BigFloat big(1, k128);
  big.MulPow2(100);
  const std::string text = big.ToString();
  EXPECT_EQ(text.substr(0, 18), "1.2676506002282294");
  EXPECT_EQ(text.substr(text.size() - 3), "E30");
  BigFloat small(1, k128);
  small.MulPow2(-20);
  // 2^-20 has only 14 significant digits, so its text is exact after trimming.
  EXPECT_EQ(small.ToString(), "9.5367431640625E-7");
  EXPECT_EQ(BigFloat("1e30", k128).ToString(), "1E30");
  EXPECT_EQ(BigFloat("-1e-20", k128).ToString(), "-1E-20");
  EXPECT_EQ(BigFloat("-3.5e-10", k128).ToString(), "-3.5E-10");
}

TEST_F(BigFloatTextTest, WritesTheIntegerPart) {
  BigFloat big(1, k128);
  big.MulPow2(70);
  // A number too large for plain notation yields this fixed text and no exception, so a caller has
  // to compare the string.
  EXPECT_EQ(big.ToIntString(), "useExponentialNotation Error");
  EXPECT_EQ(BigFloat(-7.9, k128).ToIntString(), "-7");
  EXPECT_EQ(BigFloat(123456.75, k128).ToIntString(), "123456");
  EXPECT_EQ(BigFloat("Infinity", k128).ToIntString(), "0");
}

// At 32 bits 2.96875 prints as "2.968750015" before rounding (the shrinking unit leaves noise in the last digits),
// and -(10 - 2^-20) as "-9.999999..."
TEST_F(BigFloatTextTest, RoundsAwayTheLastPrintedDigits) {
  const PrecisionSpec p(32);
  struct Case {
    double value;
    int places;
    Mode mode;
    const char* text;
  };
  // The places are counted from the right end of the unrounded text. Dropping 6 of the ten digits
  // of 2.968750015 gives 2.969, and dropping 9 leaves one digit, rounded to 3; EXACT then keeps
  // the bare point. A carry may lengthen the integer part, as when 9.5 becomes 10. More places
  // than there are digits never cut into the integer part: 100.25 with 20 still gives 100.
  const Case cases[] = {
      {2.96875, 9, Mode::TRIM, "3"},
      {2.96875, 9, Mode::EXACT, "3."},
      {2.96875, 3, Mode::TRIM, "2.96875"},
      {2.96875, 3, Mode::EXACT, "2.968750"},
      {2.96875, 6, Mode::TRIM, "2.969"},
      {2.96875, 0, Mode::EXACT, "2.968750015"},
      {-(10 - std::ldexp(1.0, -20)), 8, Mode::TRIM, "-10"},
      {-(10 - std::ldexp(1.0, -20)), 2, Mode::TRIM, "-9.999999"},
      {9.5, 9, Mode::TRIM, "10"},
      {100.25, 20, Mode::TRIM, "100"},
  };
  for (const Case& c : cases) {
    BigFloat::SetRoundingDigits(c.places);
    BigFloat::SetRoundingMode(c.mode);
    EXPECT_EQ(BigFloat(c.value, p).ToString(), c.text) << c.value << " with " << c.places;
  }
}

}  // namespace
}  // namespace gh
