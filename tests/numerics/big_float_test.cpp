/*
 * Pins down the number format and the basic arithmetic of BigFloat: construction, the four
 * operations, comparison, truncation and conversion to integers. Small cases are compared with
 * literal mantissa words, exponents or text, and random operands with MPFR at a width that holds
 * the exact result or enough extra bits. Division has to match the truncated quotient to the last
 * bit below 8192 bits, while products, sums and wider quotients only have to stay within a few
 * units per word. The remaining tests cover special values, exponent overflow, mixed precisions
 * and operands that are the number being changed.
 */
#include "numerics/big_float.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "oracle.h"

namespace gh {
namespace {

using oracle::Mpfr;
using oracle::ToMpfr;
using Special = BigFloat::SpecialValueType;

const PrecisionSpec k128(128);

// The words come most significant first, and a negative number shows its sign as a leading minus.
std::string Words(const BigFloat& x) { return x.Mantissa().ToString(16); }

BigFloat Value(const char* text, PrecisionSpec precision = k128) { return BigFloat(text, precision); }

BigFloat Infinity(bool negative, PrecisionSpec precision = k128) {
  return BigFloat(negative ? "-Infinity" : "Infinity", precision);
}

BigFloat Huge(PrecisionSpec precision = k128) {
  BigFloat x(1, precision);
  // 1 has the exponent 0, so the result has INT32_MAX - 2, close enough to the limit that a few
  // doublings pass it.
  x.MulPow2(INT32_MAX - 2);
  return x;
}

TEST(BigFloatTest, HoldsANormalisedMantissaInWholeWords) {
  // 100 bits are rounded up to four whole words of 32 bits.
  const BigFloat three(3, PrecisionSpec(100));
  EXPECT_EQ(three.Precision().NumBits(), 128);
  EXPECT_EQ(Words(three), "C0000000 00000000 00000000 00000000");
  // The exponent is that of the leading mantissa bit: 3 = 1.5 * 2^1 has 1, and 0.75 = 1.5 * 2^-1
  // has -1.
  EXPECT_EQ(three.Exponent(), 1);

  struct Case {
    BigFloat value;
    const char* words;
    int exponent;
  };
  const PrecisionSpec p32(32), p64(64);
  // Native numbers are cut, not rounded: the bits dropped from -1/3 at 32 bits start with a one,
  // yet the word stays AAAAAAAA, and UINT64_MAX stays FFFFFFFF with exponent 63 where rounding
  // would carry to 2^64. The minimum integers are here because their magnitude does not fit their
  // own signed type. The denormals have no implied leading bit and must be shifted up: 3 * 2^-1074
  // becomes 1.5 * 2^-1073.
  const Case cases[] = {
      {BigFloat(0.75, p64), "C0000000 00000000", -1},
      {BigFloat(-1.0 / 3, p32), "-AAAAAAAA", -2},
      {BigFloat(INT64_MIN, p64), "-80000000 00000000", 63},
      {BigFloat(UINT64_MAX, p64), "FFFFFFFF FFFFFFFF", 63},
      {BigFloat(UINT64_MAX, p32), "FFFFFFFF", 63},
      {BigFloat(int64_t{-5}, p64), "-A0000000 00000000", 2},
      {BigFloat(INT32_MIN, p32), "-80000000", 31},
      {BigFloat(7u, p32), "E0000000", 2},
      {BigFloat(std::numeric_limits<double>::denorm_min(), p64), "80000000 00000000", -1074},
      {BigFloat(3 * std::numeric_limits<double>::denorm_min(), p64), "C0000000 00000000", -1073},
      {BigFloat(BigInt("1 00000000 00000000 00000003", PrecisionSpec(128), 16), p64), "80000000 00000000", 96},
      {BigFloat(BigInt(-12, PrecisionSpec(32)), p64), "-C0000000 00000000", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Words(c.value), c.words);
    EXPECT_EQ(c.value.Exponent(), c.exponent) << c.words;
  }
}

TEST(BigFloatTest, SpecialDoublesAndZerosKeepTheirValue) {
  const PrecisionSpec p(64);
  EXPECT_EQ(BigFloat(0.0, p).SpecialValue(), Special::ZERO);
  EXPECT_EQ(BigFloat(0, p).SpecialValue(), Special::ZERO);
  EXPECT_EQ(BigFloat(BigInt(PrecisionSpec(32)), p).SpecialValue(), Special::ZERO);
  EXPECT_EQ(BigFloat(std::numeric_limits<double>::infinity(), p).SpecialValue(), Special::INF_PLUS);
  EXPECT_EQ(BigFloat(-std::numeric_limits<double>::infinity(), p).SpecialValue(), Special::INF_MINUS);
  EXPECT_EQ(BigFloat(std::numeric_limits<double>::quiet_NaN(), p).SpecialValue(), Special::NaN);
  EXPECT_FALSE(Infinity(false).IsZero());
}

TEST(BigFloatTest, DoublesConvertExactlyFromSixtyFourBits) {
  oracle::Operands operands(21);
  for (int i = 0; i < 200; ++i) {
    // The number before scaling has at most 34 significant bits, so a normal double holds it
    // exactly; the lowest scales reach into the denormals.
    const double d =
        std::ldexp(operands.Between(1, 1 << 30) * 1.0 + 0.125 * operands.Between(0, 7), operands.Between(-1100, 1000)) *
        (operands.Between(0, 1) ? -1 : 1);
    // 64 bits are more than the 53 of a double, so nothing is lost on the way and the comparison
    // can be exact.
    Mpfr exact(64);
    ToMpfr(BigFloat(d, PrecisionSpec(64)), exact);
    EXPECT_EQ(mpfr_get_d(exact.get(), MPFR_RNDN), d);
  }
}

TEST(BigFloatTest, RejectsPrecisionsBelowOneBit) {
  EXPECT_THROW(BigFloat(PrecisionSpec(0)), std::invalid_argument);
  EXPECT_THROW(BigFloat(1, PrecisionSpec(-1)), std::invalid_argument);
}

// Division below 8192 bits is the truncated quotient to the last bit.
TEST(BigFloatTest, DivisionIsExactBelowEightThousandBits) {
  oracle::Operands operands(22);
  // 8160 bits are 255 words, the widest whole-word precision below 8192.
  for (const int bits : {32, 64, 96, 256, 1024, 8160}) {
    const int count = bits > 1000 ? 10 : 100;
    for (int i = 0; i < count; ++i) {
      const BigFloat a = operands.Float(bits, -200, 200);
      const BigFloat b = operands.Float(bits, -200, 200);
      Mpfr ma(bits), mb(bits), want(bits);
      ToMpfr(a, ma);
      ToMpfr(b, mb);
      // Rounding toward zero at the operands' own width yields exactly the truncated quotient,
      // which is why a distance of 0 can be demanded.
      mpfr_div(want.get(), ma.get(), mb.get(), MPFR_RNDZ);
      EXPECT_EQ(oracle::UlpDistance(a / b, want, bits), 0) << bits << " bits, case " << i;
    }
  }
}

TEST(BigFloatTest, ProductsAndSumsStayWithinTheirTolerance) {
  oracle::Operands operands(23);
  for (const int bits : {32, 64, 160, 1024}) {
    for (int i = 0; i < 150; ++i) {
      const BigFloat a = operands.Float(bits, -100, 100);
      const BigFloat b = operands.Float(bits, -100, 100);
      // Wide enough for both references to be exact: a product needs 2 * bits, and a sum of
      // numbers whose exponents differ by up to 200 needs a little over bits + 200.
      Mpfr ma(bits), mb(bits), exact(4 * bits + 512);
      ToMpfr(a, ma);
      ToMpfr(b, mb);
      mpfr_mul(exact.get(), ma.get(), mb.get(), MPFR_RNDN);
      // The high-half product leaves out up to one unit per word, doubled by a normalising shift.
      EXPECT_LE(oracle::UlpDistance(a * b, exact, bits), 2 * (bits / 32 + 1)) << bits;

      mpfr_add(exact.get(), ma.get(), mb.get(), MPFR_RNDN);
      // When a and b nearly cancel, the result has few correct leading bits, so the error is
      // measured in the last place of the larger operand. At 32 bits with a larger exponent of 5
      // that unit is 2^-(32 - 1 - 5) = 2^-26.
      const int largerExponent = std::max(a.Exponent(), b.Exponent());
      EXPECT_LT(oracle::AbsoluteDistance(a + b, exact, bits - 1 - largerExponent), 2) << bits;
      mpfr_sub(exact.get(), ma.get(), mb.get(), MPFR_RNDN);
      EXPECT_LT(oracle::AbsoluteDistance(a - b, exact, bits - 1 - largerExponent), 2) << bits;
    }
  }
}

TEST(BigFloatTest, NewtonReciprocalCarriesWideDivisions) {
  oracle::Operands operands(24);
  // From 8192 bits on the last bit is no longer guaranteed: the tolerance there is 4 * (256 + 1) =
  // 1028 units. 8224 adds a width with an odd number of words.
  for (const int bits : {8192, 8224}) {
    for (int i = 0; i < 3; ++i) {
      const BigFloat a = operands.Float(bits, -50, 50);
      const BigFloat b = operands.Float(bits, -50, 50);
      Mpfr ma(bits), mb(bits), want(bits + 64);
      ToMpfr(a, ma);
      ToMpfr(b, mb);
      mpfr_div(want.get(), ma.get(), mb.get(), MPFR_RNDN);
      EXPECT_LE(oracle::UlpDistance(a / b, want, bits), 4 * (bits / 32 + 1)) << bits;
    }
  }
  const BigFloat zero{PrecisionSpec(8192)};
  // The reciprocal is a new number, and the zero it was taken from must stay a zero. The same
  // result is required at 128 bits.
  EXPECT_EQ(zero.Reciprocal().SpecialValue(), Special::INF_PLUS);
  EXPECT_EQ(zero.SpecialValue(), Special::ZERO);
  EXPECT_EQ(BigFloat(k128).Reciprocal().SpecialValue(), Special::INF_PLUS);
}

// The iterate for 2/m lands on either side of 2 when m is just above 1.
TEST(BigFloatTest, NewtonReciprocalTakesItsScaleFromTheIterate) {
  oracle::Operands operands(25);
  for (const int bits : {32, 128, 512}) {
    BigFloat justAbove(1, PrecisionSpec(bits));
    // Adds one unit in the last place, giving the smallest number above 1 at this width; at 32
    // bits its mantissa is 80000001.
    justAbove.Add(BigFloat(std::ldexp(1.0, -(bits - 1)), PrecisionSpec(bits)));
    for (const BigFloat& x : {justAbove, BigFloat(1, PrecisionSpec(bits)), BigFloat(-3, PrecisionSpec(bits)),
                              operands.Float(bits, -60, 60)}) {
      Mpfr mx(bits), want(bits + 64);
      ToMpfr(x, mx);
      mpfr_ui_div(want.get(), 1, mx.get(), MPFR_RNDN);
      // Calling ReciprocalNewton directly tests it at narrow widths too, where the division test
      // above asks for the exact truncated quotient.
      EXPECT_LE(oracle::UlpDistance(x.ReciprocalNewton(), want, bits), 4 * (bits / 32 + 1))
          << bits << " " << x.ToString();
    }
  }
  EXPECT_EQ(Infinity(true).ReciprocalNewton().SpecialValue(), Special::ZERO);
}

TEST(BigFloatTest, SpecialValuesOfTheFourOperations) {
  const BigFloat inf = Infinity(false), minf = Infinity(true), nan = Value("NaN");
  const BigFloat zero(k128), five(5, k128), minusThree(-3, k128);
  struct Case {
    const char* what;
    BigFloat result;
    Special expected;
  };
  // The order of the factors matters for zero times infinity: 0 * inf is zero but inf * 0 is NaN.
  // A nonzero number divided by zero gives an infinity with the sign of the dividend.
  const Case cases[] = {
      {"inf + -inf", inf + minf, Special::NaN},
      {"inf + 5", inf + five, Special::INF_PLUS},
      {"5 + -inf", five + minf, Special::INF_MINUS},
      {"0 + -inf", zero + minf, Special::INF_MINUS},
      {"NaN + 5", nan + five, Special::NaN},
      {"5 + NaN", five + nan, Special::NaN},
      {"inf - inf", inf - inf, Special::NaN},
      {"0 * inf", zero * inf, Special::ZERO},
      {"inf * 0", inf * zero, Special::NaN},
      {"inf * -3", inf * minusThree, Special::INF_MINUS},
      {"-inf * -3", minf * minusThree, Special::INF_PLUS},
      {"-inf * inf", minf * inf, Special::INF_MINUS},
      {"-3 * inf", minusThree * inf, Special::INF_MINUS},
      {"5 * NaN", five * nan, Special::NaN},
      {"5 / 0", five / zero, Special::INF_PLUS},
      {"-3 / 0", minusThree / zero, Special::INF_MINUS},
      {"0 / 0", zero / zero, Special::NaN},
      {"inf / -3", inf / minusThree, Special::INF_MINUS},
      {"inf / inf", inf / minf, Special::NaN},
      {"5 / inf", five / inf, Special::ZERO},
      {"0 / 5", zero / five, Special::ZERO},
      {"5 - 5", five - five, Special::ZERO},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result.SpecialValue(), c.expected) << c.what;
}

TEST(BigFloatTest, ExponentOverflowGivesTheSignedInfinity) {
  const BigFloat huge = Huge();
  // The factor 8 adds 3 to an exponent of INT32_MAX - 2, a sum that no longer fits in 32 bits. It
  // has to be caught as overflow before it can wrap to a tiny number.
  EXPECT_EQ((huge * BigFloat(8, k128)).SpecialValue(), Special::INF_PLUS);
  EXPECT_EQ((huge * BigFloat(-8, k128)).SpecialValue(), Special::INF_MINUS);
  EXPECT_EQ((huge / BigFloat(0.125, k128)).SpecialValue(), Special::INF_PLUS);
  BigFloat doubled(huge);
  doubled.Add(huge);
  // The first addition raises the exponent to INT32_MAX - 1; this one would need INT32_MAX, which
  // already counts as infinity.
  doubled.Add(doubled);
  EXPECT_EQ(doubled.SpecialValue(), Special::INF_PLUS);
  BigFloat shifted(-1, k128);
  shifted.MulPow2(INT32_MAX);
  EXPECT_EQ(shifted.SpecialValue(), Special::INF_MINUS);
  BigFloat zero(k128);
  // A zero has no leading bit to move, so no shift can make it overflow.
  zero.MulPow2(INT32_MAX);
  EXPECT_EQ(zero.SpecialValue(), Special::ZERO);
  // Rounding into a narrower precision can carry into the exponent as well.
  BigFloat allOnes("340282366920938463463374607431768211455", k128);  // 2^128 - 1
  // The exponent of 2^128 - 1 is 127, so this shift brings it to INT32_MAX - 1. Going to 64 bits
  // then rounds the run of ones up to the next power of two, unlike the conversion from native
  // integers, which cuts.
  allOnes.MulPow2(INT32_MAX - 1 - allOnes.Exponent());
  EXPECT_EQ(BigFloat(allOnes, PrecisionSpec(64)).SpecialValue(), Special::INF_PLUS);
}

TEST(BigFloatTest, ComparesSpecialAndOrdinaryValues) {
  const BigFloat inf = Infinity(false), minf = Infinity(true), nan = Value("NaN");
  const BigFloat zero(k128), two(2, k128), minusTwo(-2, k128);
  BigFloat negativeZero(k128);
  negativeZero.SetSign(true);
  EXPECT_TRUE(zero.GreaterThan(minusTwo));
  EXPECT_TRUE(two.GreaterThan(zero));
  EXPECT_FALSE(minusTwo.GreaterThan(zero));
  EXPECT_TRUE(minusTwo.LessThan(zero));
  // Both comparisons are false when NaN takes part, so !GreaterThan does not imply less or equal.
  EXPECT_FALSE(inf.GreaterThan(nan));
  EXPECT_FALSE(nan.GreaterThan(inf));
  EXPECT_FALSE(nan.LessThan(inf));
  EXPECT_TRUE(inf.GreaterThan(two));
  EXPECT_TRUE(minf.LessThan(minusTwo));
  EXPECT_FALSE(inf.GreaterThan(inf));
  // The two zeros are equal, whatever their sign.
  EXPECT_FALSE(zero.GreaterThan(negativeZero));
  EXPECT_FALSE(negativeZero.LessThan(zero));
  EXPECT_TRUE(BigFloat(-5, k128).LessThan(-4));
  EXPECT_TRUE(BigFloat(-5, k128).GreaterThan(-6));
  EXPECT_TRUE(BigFloat::LessThan(BigFloat(0.5, k128), BigFloat(0.75, k128)));
  EXPECT_TRUE(BigFloat::GreaterThan(BigFloat(-0.5, k128), BigFloat(-0.75, k128)));

  // Another precision compares by value.
  BigFloat justAbove(1, k128);
  // 1 + 2^-100 needs 101 bits. If the comparison first narrowed it to the 32 bits of one32, the
  // two would look equal.
  justAbove.Add(BigFloat(std::ldexp(1.0, -100), k128));
  const BigFloat one32(1, PrecisionSpec(32));
  EXPECT_TRUE(justAbove.GreaterThan(one32));
  EXPECT_TRUE(one32.LessThan(justAbove));
  EXPECT_FALSE(one32.LessThan(BigFloat(1, k128)));
  EXPECT_FALSE(BigFloat(1, k128).GreaterThan(one32));
}

TEST(BigFloatTest, TruncatesTowardZero) {
  struct Case {
    const char* value;
    const char* floor;
    const char* fraction;
  };
  // Floor drops the fraction, so -2.5 becomes -2 and not -3, and FPart keeps the sign of the
  // number: -2 and -0.5 add up to -2.5 again. An infinity is its own integer part with fraction
  // zero.
  const Case cases[] = {{"-2.5", "-2", "-0.5"},  {"0.3", "0.0", "0.3"},       {"7", "7", "0.0"},
                        {"1e30", "1E30", "0.0"}, {"-1e-20", "0.0", "-1E-20"}, {"Infinity", "Infinity", "0.0"},
                        {"NaN", "NaN", "NaN"}};
  for (const Case& c : cases) {
    // Two copies are needed because both static forms change their argument.
    BigFloat floor = Value(c.value), fraction = Value(c.value);
    EXPECT_EQ(BigFloat::Floor(floor).ToString(), c.floor) << c.value;
    EXPECT_EQ(BigFloat::FPart(fraction).ToString(), c.fraction) << c.value;
  }
}

TEST(BigFloatTest, ConvertsToIntegersOfAnyWidth) {
  const PrecisionSpec p64(64);
  EXPECT_EQ(BigFloat::ConvertToInt(Value("2.5"), p64, false).ToString(), "2");
  EXPECT_EQ(BigFloat::ConvertToInt(Value("-2.5"), p64, false).ToString(), "-2");
  EXPECT_EQ(BigFloat::ConvertToInt(Value("0.75"), p64, false).ToString(), "0");
  EXPECT_EQ(BigFloat::ConvertToInt(Value("Infinity"), p64, false).ToString(), "0");
  // 1/3 * 3 truncates to a fraction of one bits, which a narrower integer counts as a whole unit.
  const BigFloat third = BigFloat(1, k128) / BigFloat(3, k128);
  const BigFloat almostOne = third * BigFloat(3, k128);
  EXPECT_TRUE(almostOne.LessThan(1));
  EXPECT_EQ(BigFloat::ConvertToInt(almostOne, p64, true).ToString(), "1");
  BigFloat almostMinusOne(almostOne);
  almostMinusOne.SetSign(true);
  EXPECT_EQ(BigFloat::ConvertToInt(almostMinusOne, p64, true).ToString(), "-1");
  // An integer as wide as the mantissa does not round up, even with the flag set, and the same
  // number gives 0.
  EXPECT_EQ(BigFloat::ConvertToInt(almostOne, k128, true).ToString(), "0");
  // An integer part wider than the mantissa keeps its top bits; one wider than the result wraps.
  BigFloat big(1, k128);
  big.MulPow2(200);
  EXPECT_EQ(BigFloat::ConvertToInt(big, PrecisionSpec(256), false).ToString(16),
            "100 00000000 00000000 00000000 00000000 00000000 00000000");
  // 2^200 is a multiple of 2^64, so nothing remains in the low 64 bits.
  EXPECT_TRUE(BigFloat::ConvertToInt(big, p64, false).IsZero());
  // The integer part needs 67 bits, so six times 2^64 drop out and 12776324570088369205 is left.
  EXPECT_EQ(BigFloat::ConvertToInt(Value("123456789012345678901.9"), p64, false).ToString(),
            BigInt::Mod(BigInt("123456789012345678901"), BigInt("18446744073709551616")).ToString());
}

TEST(BigFloatTest, OperandsMayBeTheNumberItselfOrOfAnotherPrecision) {
  BigFloat x(3, k128);
  // The operand is the number being written, so each operation has to finish reading it before it
  // stores a result. The values run 3, 6, 36, 1, 0.
  x.Add(x);
  EXPECT_EQ(x.ToString(), "6");
  x.Mul(x);
  EXPECT_EQ(x.ToString(), "36");
  x.Div(x);
  EXPECT_EQ(x.ToString(), "1");
  x.Sub(x);
  EXPECT_TRUE(x.IsZero());

  BigFloat wide(1, k128);
  // The receiving number sets the precision of the result: the 32-bit operand holds 2^-40 exactly,
  // and the sum keeps it in 128 bits.
  wide.Add(BigFloat(std::ldexp(1.0, -40), PrecisionSpec(32)));
  EXPECT_EQ(wide.ToString(), BigFloat("1.0000000000009094947017729282379150390625", k128).ToString());
  BigFloat narrow(1, PrecisionSpec(32));
  narrow.Add(BigFloat(0.75, k128));
  EXPECT_EQ(narrow.ToString(), "1.75");
  BigFloat product(3, PrecisionSpec(32));
  product.Mul(BigFloat(2.5, k128));
  EXPECT_EQ(product.ToString(), "7.5");

  BigFloat res(PrecisionSpec(64));
  // The quotient is stored at the 64 bits of res, not at the 128 of the operands.
  BigFloat::Div(res, BigFloat(1, k128), BigFloat(4, k128));
  EXPECT_EQ(res.ToString(), "0.25");
  EXPECT_EQ(res.Precision().NumBits(), 64);
  // Here res is both the destination and the subtrahend, giving 10 - 0.25.
  BigFloat::Sub(res, BigFloat(10, k128), res);
  EXPECT_EQ(res.ToString(), "9.75");
}

TEST(BigFloatTest, TruncationLeavesOneThirdTimesThreeJustBelowOne) {
  const BigFloat third = BigFloat(1, k128) / BigFloat(3, k128);
  const BigFloat product = third * BigFloat(3, k128);
  EXPECT_TRUE(product.LessThan(1));
  // An exponent of -1 places the product in the range from 1/2 up to but not including 1.
  EXPECT_EQ(product.Exponent(), -1);
  const BigFloat carried = BigFloat(1, k128) + BigFloat(1, k128);
  // The carry out of the top bit shifts the mantissa right by one place and raises the exponent
  // from 0 to 1.
  EXPECT_EQ(Words(carried), "80000000 00000000 00000000 00000000");
  EXPECT_EQ(carried.Exponent(), 1);
}

}  // namespace
}  // namespace gh
