/*
 * Checks the elementary functions and constants of BigFloat against MPFR, and their results for
 * zero, infinities and NaN against fixed tables. A random argument is converted to MPFR first,
 * then the BigFloat function overwrites it in place, and Error measures the gap between the two
 * results. The tolerance comes from small formulas in the width and the argument, which the later
 * tests reuse through ExpectNear and ExpectNearMpfr. The static forms change their argument as
 * well, so the tests build a new x or copy it before a call whenever the old value is still
 * needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "numerics/big_float.h"
#include "oracle.h"

namespace gh {
namespace {

using oracle::Mpfr;
using oracle::ToMpfr;
using Special = BigFloat::SpecialValueType;

const PrecisionSpec k128(128);

// The error of a result in units of its last place, or in units of 2^-W where the result lies near zero
// (the forms that subtract nearly equal numbers lose their relative accuracy there but not their absolute one).
double Error(const BigFloat& got, const Mpfr& want, int bits) {
  return std::min(oracle::UlpDistance(got, want, bits), oracle::AbsoluteDistance(got, want, bits));
}

// The tolerances that big_float.h states, for an argument x at W = 32 n bits.
double Flat(int, double) { return 32; }
double SquareRoot(int, double) { return 8; }
// Grows with the number of 32-bit words and with |x|, but never falls below the value for |x| = 1.
// At 128 bits and x = 3 it gives 128 * (4 + 2) * 3 = 2304 units.
double Exponential(int bits, double x) { return 128.0 * (bits / 32 + 2) * std::max(1.0, std::abs(x)); }
double Circular(int bits, double x) { return 8.0 * (bits / 32 + 2) * std::max(1.0, std::abs(x)); }
double Tangent(int bits, double x) { return 2 * Circular(bits, x); }
// At 128 bits this is 8 * 128 * 5 = 5120 units. From 512 bits on it is a flat 2^32 units, which
// gives up about the last 32 bits of the result whatever the width.
double Logarithm(int bits, double) { return bits < 512 ? 8.0 * bits * (bits / 32 + 1) : std::ldexp(1.0, 32); }

struct Function {
  const char* name;
  // Works in place: the object is the argument before the call and the result after it.
  void (BigFloat::*ours)();
  int (*theirs)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
  // Two bounds of the same sign also select geometric spacing in the test below; bounds of
  // opposite sign select even spacing.
  double low, high;  // the arguments tried
  double (*tolerance)(int bits, double x);
};

// The bounds stay inside each function's domain and away from its poles: Tan stops at 1.5, short
// of pi/2 = 1.5708, Arccosh starts above 1, and Arctanh ends at 0.99. A wider range needs a
// tolerance that still holds near the pole.
const Function kFunctions[] = {
    {"Sqrt", &BigFloat::Sqrt, mpfr_sqrt, 1e-30, 1e30, SquareRoot},
    {"Exp", &BigFloat::Exp, mpfr_exp, -40, 40, Exponential},
    {"Log", &BigFloat::Log, mpfr_log, 1e-30, 1e30, Logarithm},
    {"Log10", &BigFloat::Log10, mpfr_log10, 1e-30, 1e30, Logarithm},
    {"Sin", &BigFloat::Sin, mpfr_sin, -100, 100, Circular},
    {"Cos", &BigFloat::Cos, mpfr_cos, -100, 100, Circular},
    {"Tan", &BigFloat::Tan, mpfr_tan, -1.5, 1.5, Tangent},
    {"Arctan", &BigFloat::Arctan, mpfr_atan, -50, 50, Flat},
    {"Arcsin", &BigFloat::Arcsin, mpfr_asin, -0.99, 0.99, Flat},
    {"Arccos", &BigFloat::Arccos, mpfr_acos, -0.99, 0.99, Flat},
    {"Sinh", &BigFloat::Sinh, mpfr_sinh, -30, 30, Exponential},
    {"Cosh", &BigFloat::Cosh, mpfr_cosh, -30, 30, Exponential},
    {"Tanh", &BigFloat::Tanh, mpfr_tanh, -10, 10, Exponential},
    {"Arcsinh", &BigFloat::Arcsinh, mpfr_asinh, -1e6, 1e6, Logarithm},
    {"Arccosh", &BigFloat::Arccosh, mpfr_acosh, 1.01, 1e6, Logarithm},
    {"Arctanh", &BigFloat::Arctanh, mpfr_atanh, -0.99, 0.99, Logarithm},
};

TEST(BigFloatFunctionsTest, StayWithinTheStatedToleranceOfMpfr) {
  oracle::Operands operands(31);
  for (const Function& f : kFunctions) {
    for (const int bits : {32, 64, 128, 256, 512, 1024}) {
      // Three arguments at 512 and 1024 bits and eight at the smaller widths keep the slow cases
      // few.
      for (int i = 0; i < (bits >= 512 ? 3 : 8); ++i) {
        const double t = operands.Between(0, 1 << 20) / double(1 << 20);
        // For Sqrt, with bounds 1e-30 and 1e30, t = 0.5 gives an argument near 1. Even spacing
        // would give 5e29 there and would hardly ever try a small number. Ranges that cross zero,
        // such as -100 to 100, have no constant ratio and are spaced evenly.
        double d = f.low * f.high > 0 ? f.low * std::pow(f.high / f.low, t) : f.low + (f.high - f.low) * t;
        BigFloat x(d, PrecisionSpec(bits));
        // The reference carries 64 bits more than the result, so its own rounding does not count
        // in the error.
        Mpfr mx(bits), want(bits + 64);
        // MPFR gets the argument as x holds it, not d: at 32 bits x cannot keep all 53 bits of a
        // double, and the difference would look like an error of the function. The copy has to
        // come before the call on x, which destroys the argument.
        ToMpfr(x, mx);
        f.theirs(want.get(), mx.get(), MPFR_RNDN);
        (x.*f.ours)();
        EXPECT_LE(Error(x, want, bits), f.tolerance(bits, d)) << f.name << " of " << d << " at " << bits;
      }
    }
  }
}

// Each row: the results for zero, +infinity, -infinity and NaN ("pi/2" stands for that constant's text).
TEST(BigFloatFunctionsTest, SpecialValuesInAndOut) {
  struct Row {
    const char* name;
    void (BigFloat::*function)();
    const char* results[4];
  };
  const Row rows[] = {
      {"Sqrt", &BigFloat::Sqrt, {"0.0", "Infinity", "NaN", "NaN"}},
      {"Exp", &BigFloat::Exp, {"1", "Infinity", "0.0", "NaN"}},
      {"Log", &BigFloat::Log, {"-Infinity", "Infinity", "NaN", "NaN"}},
      {"Log10", &BigFloat::Log10, {"-Infinity", "Infinity", "NaN", "NaN"}},
      {"Sin", &BigFloat::Sin, {"0.0", "NaN", "NaN", "NaN"}},
      {"Cos", &BigFloat::Cos, {"1", "NaN", "NaN", "NaN"}},
      {"Tan", &BigFloat::Tan, {"0.0", "NaN", "NaN", "NaN"}},
      {"Arcsin", &BigFloat::Arcsin, {"0.0", "NaN", "NaN", "NaN"}},
      {"Arccos", &BigFloat::Arccos, {"pi/2", "NaN", "NaN", "NaN"}},
      {"Arctan", &BigFloat::Arctan, {"0.0", "pi/2", "-pi/2", "NaN"}},
      {"Sinh", &BigFloat::Sinh, {"0.0", "Infinity", "-Infinity", "NaN"}},
      {"Cosh", &BigFloat::Cosh, {"1", "Infinity", "Infinity", "NaN"}},
      {"Tanh", &BigFloat::Tanh, {"0.0", "1", "-1", "NaN"}},
      {"Arcsinh", &BigFloat::Arcsinh, {"0.0", "Infinity", "-Infinity", "NaN"}},
      {"Arccosh", &BigFloat::Arccosh, {"NaN", "Infinity", "NaN", "NaN"}},
      {"Arctanh", &BigFloat::Arctanh, {"0.0", "NaN", "NaN", "NaN"}},
  };
  BigFloat halfPi = BigFloat::GetPi(k128);
  // Changes only the exponent, so the half is exact and its text can serve as the expected result.
  halfPi.MulPow2(-1);
  // The order has to match the columns of Row::results.
  const std::string inputs[] = {"0", "Infinity", "-Infinity", "NaN"};
  for (const Row& row : rows) {
    for (int i = 0; i < 4; ++i) {
      BigFloat x(inputs[i], k128);
      (x.*row.function)();
      std::string expected = row.results[i];
      if (expected == "pi/2") expected = halfPi.ToString();
      if (expected == "-pi/2") expected = "-" + halfPi.ToString();
      EXPECT_EQ(x.ToString(), expected) << row.name << "(" << inputs[i] << ")";
    }
  }
  BigFloat negativeZero(k128);
  negativeZero.SetSign(true);
  // Log would overwrite negativeZero, which the square root below still needs. A zero with its
  // sign set counts as negative for the logarithm and gives NaN, where the plain zero in the table
  // gives -Infinity.
  BigFloat logOfNegativeZero(negativeZero);
  EXPECT_EQ(BigFloat::Log(logOfNegativeZero).SpecialValue(), Special::NaN);
  EXPECT_EQ(BigFloat::Sqrt(negativeZero).SpecialValue(), Special::ZERO);
  BigFloat minusOne(-1, k128);
  EXPECT_EQ(BigFloat::Sqrt(minusOne).SpecialValue(), Special::NaN);
}

// The error is counted in units of got's own precision, so want may have any greater width.
void ExpectNear(const BigFloat& got, const Mpfr& want, double tolerance, const char* what) {
  EXPECT_LE(Error(got, want, got.Precision().NumBits()), tolerance) << what << ": " << got.ToString();
}

// want = f(argument) at twice the width, for a few exact comparisons.
template <typename F>
void ExpectNearMpfr(const BigFloat& got, double argument, F f, double tolerance, const char* what) {
  const int bits = got.Precision().NumBits();
  Mpfr x(2 * bits), want(2 * bits);
  // At the 128-bit results used here x has 256 bits and holds any double exactly, so f starts from
  // the argument itself.
  mpfr_set_d(x.get(), argument, MPFR_RNDN);
  f(want.get(), x.get());
  ExpectNear(got, want, tolerance, what);
}

TEST(BigFloatFunctionsTest, ConstantsAreRightWhateverRanBefore) {
  EXPECT_EQ(BigFloat::GetPi(k128).ToString().substr(0, 22), "3.14159265358979323846");
  EXPECT_EQ(BigFloat::GetE(k128).ToString().substr(0, 22), "2.71828182845904523536");
  for (const int bits : {32, 64, 4096}) {
    const PrecisionSpec p(bits);
    Mpfr pi(bits + 64), e(bits + 64), one(bits + 64);
    mpfr_const_pi(pi.get(), MPFR_RNDN);
    mpfr_set_ui(one.get(), 1, MPFR_RNDN);
    // MPFR offers pi as a constant but not e, so e comes from exp(1).
    mpfr_exp(e.get(), one.get(), MPFR_RNDN);
    ExpectNear(BigFloat::GetPi(p), pi, 2, "pi");
    ExpectNear(BigFloat::GetE(p), e, 2, "e");
  }
  // The sine at a lower precision rebuilds the factorials and with them the cached e.
  BigFloat angle(1, PrecisionSpec(64));
  angle.Sin();
  Mpfr e(4096 + 64), one(64);
  mpfr_set_ui(one.get(), 1, MPFR_RNDN);
  mpfr_exp(e.get(), one.get(), MPFR_RNDN);
  ExpectNear(BigFloat::GetE(PrecisionSpec(4096)), e, 2, "e after the sine");
  BigFloat unit(1, PrecisionSpec(4096));
  // The constant must still be right to 2 units after an exponential at the same width, while
  // exp(1) itself may be off by 128 * 130 = 16640 units.
  unit.Exp();
  ExpectNear(BigFloat::GetE(PrecisionSpec(4096)), e, 2, "e after the exponential");
  ExpectNear(unit, e, Exponential(4096, 1), "exp(1)");
}

TEST(BigFloatFunctionsTest, ExactValuesAtTheEdgesOfTheirDomains) {
  BigFloat one(1, k128);
  EXPECT_TRUE(BigFloat::Log(one).IsZero());
  // The logarithm's tolerance changes at 512 bits, so the exact zero is required on both sides of
  // that limit.
  BigFloat wideOne(1, PrecisionSpec(512));
  EXPECT_TRUE(BigFloat::Log(wideOne).IsZero());
  BigFloat alsoOne(1, k128);
  EXPECT_TRUE(BigFloat::Log10(alsoOne).IsZero());
  BigFloat quarter(0.25, k128);
  EXPECT_EQ(BigFloat::Sqrt(quarter).ToString(), "0.5");
  BigFloat three(3, k128);
  EXPECT_EQ(BigFloat::Pow(three, 2).ToString(), "9");
  BigFloat four(4, k128);
  EXPECT_EQ(BigFloat::Pow(four, -1).ToString(), "0.25");

  const BigFloat pi = BigFloat::GetPi(k128);
  BigFloat x(1, k128);
  // Equal text is a weaker demand than equal bits, since ToString by default rounds away the last
  // three digits.
  EXPECT_EQ(BigFloat::Arcsin(x).ToString(), (pi * BigFloat(0.5, k128)).ToString());
  x = BigFloat(-1, k128);
  EXPECT_EQ(BigFloat::Arccos(x).ToString(), pi.ToString());
  x = BigFloat(1, k128);
  EXPECT_TRUE(BigFloat::Arccos(x).IsZero());
  BigFloat outside(1, k128);
  // 1 + 2^-64 fits in 128 bits but not in a double, so the sum is formed in BigFloat. An argument
  // this close above 1 must still be refused.
  outside.Add(BigFloat(std::ldexp(1.0, -64), k128));
  EXPECT_EQ(BigFloat::Arcsin(outside).SpecialValue(), Special::NaN);
  x = BigFloat(1, k128);
  EXPECT_EQ(BigFloat::Arctanh(x).SpecialValue(), Special::INF_PLUS);
  x = BigFloat(-1, k128);
  EXPECT_EQ(BigFloat::Arctanh(x).SpecialValue(), Special::INF_MINUS);
  x = BigFloat(0.5, k128);
  EXPECT_EQ(BigFloat::Arccosh(x).SpecialValue(), Special::NaN);
}

TEST(BigFloatFunctionsTest, ClassicValuesWithinTolerance) {
  const BigFloat pi = BigFloat::GetPi(k128);
  BigFloat x = pi * BigFloat(0.5, k128);
  // The lambda only copies its argument, so the reference is the exact 1 and not MPFR's sine of a
  // rounded pi/2.
  ExpectNearMpfr(
      BigFloat::Sin(x), 1, [](mpfr_ptr r, mpfr_srcptr a) { mpfr_set(r, a, MPFR_RNDN); }, 64, "sin pi/2");
  x = pi / BigFloat(-6, k128);
  ExpectNearMpfr(
      BigFloat::Sin(x), -0.5, [](mpfr_ptr r, mpfr_srcptr a) { mpfr_set(r, a, MPFR_RNDN); }, 64, "sin -pi/6");
  x = pi * BigFloat(0.25, k128);
  ExpectNearMpfr(
      BigFloat::Tan(x), 1, [](mpfr_ptr r, mpfr_srcptr a) { mpfr_set(r, a, MPFR_RNDN); }, 64, "tan pi/4");
  x = BigFloat(1, k128);
  ExpectNearMpfr(
      BigFloat::Arctan(x), 1, [](mpfr_ptr r, mpfr_srcptr a) { mpfr_atan(r, a, MPFR_RNDN); }, 32, "arctan 1");
  x = BigFloat(8, k128);
  ExpectNearMpfr(
      BigFloat::Sqrt(x), 8, [](mpfr_ptr r, mpfr_srcptr a) { mpfr_sqrt(r, a, MPFR_RNDN); }, 8, "sqrt 8");
  x = BigFloat(9, k128);
  // The tolerance is that of exp(y * log x): the logarithm's share scaled by y = 0.5, 2560 units,
  // plus 2304 for the exponential near 3.
  ExpectNearMpfr(
      BigFloat::Pow(x, BigFloat(0.5, k128)), 3, [](mpfr_ptr r, mpfr_srcptr a) { mpfr_set(r, a, MPFR_RNDN); },
      0.5 * Logarithm(128, 0) + Exponential(128, 3), "9^0.5");
}

TEST(BigFloatFunctionsTest, LargeArgumentsEndAndSaturate) {
  // For a negative x this large, x + sqrt(x^2 + 1) cancels completely at 128 bits, because 1e60
  // alone takes 200 bits. The result must nevertheless be close to -69.8.
  BigFloat x(-1e30, k128);
  ExpectNearMpfr(
      BigFloat::Arcsinh(x), -1e30, [](mpfr_ptr r, mpfr_srcptr a) { mpfr_asinh(r, a, MPFR_RNDN); }, Logarithm(128, 0),
      "arcsinh -1e30");
  x = BigFloat("1e6", k128);
  EXPECT_EQ(BigFloat::Tanh(x).ToString(), "1");
  x = BigFloat("-1e6", k128);
  EXPECT_EQ(BigFloat::Tanh(x).ToString(), "-1");
  x = BigFloat("1e300", k128);
  EXPECT_EQ(BigFloat::Exp(x).SpecialValue(), Special::INF_PLUS);
  x = BigFloat("-1e300", k128);
  // The test leaves open whether the result is zero or merely tiny; it must not be negative.
  BigFloat::Exp(x);
  EXPECT_FALSE(x.Sign());
  EXPECT_TRUE(x.LessThan(BigFloat("1e-1000000", k128)));
  x = BigFloat(1, k128);
  // INT32_MIN has no positive counterpart in 32 bits, so a power that simply negates its exponent
  // would overflow here.
  EXPECT_EQ(BigFloat::Pow(x, INT32_MIN).ToString(), "1");
  x = BigFloat(2, k128);
  BigFloat::Pow(x, INT32_MIN);
  EXPECT_TRUE(x.LessThan(BigFloat("1e-1000000", k128)));
  x = BigFloat("1e30", k128);
  EXPECT_EQ(BigFloat::Cosh(x).SpecialValue(), Special::INF_PLUS);
}

TEST(BigFloatFunctionsTest, StaticFormsChangeTheirArgument) {
  BigFloat x(16, k128);
  // The returned reference is x itself, so calls can be chained but the old value of x is gone.
  BigFloat& result = BigFloat::Sqrt(x);
  EXPECT_EQ(&result, &x);
  EXPECT_EQ(x.ToString(), "4");
}

}  // namespace
}  // namespace gh
