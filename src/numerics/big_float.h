// A base-2 floating-point number of chosen precision: a signed mantissa in a BigInt and a saturating 32-bit exponent.
//
// A finite non-zero value is (mantissa / 2^(W-1)) * 2^exponent, W being the mantissa's width in whole words; every
// operation leaves the mantissa's top bit set. The exponent 2^31 - 1 marks the infinities (zero mantissa) and
// not-a-number (non-zero mantissa); an exponent that overflows gives the infinity of the result's sign, and one that
// underflows sticks at -2^31. An operand of another precision is first rounded to this number's precision; an
// operand may be the number itself.
//
// Operations change the number they are called on; the static arithmetic and the operators return new numbers,
// while the static mathematical functions (Sqrt(x), Sin(x), ...), Floor(x) and FPart(x) change x and return it.
//
// Accuracy. Nothing carries guard bits and every result is truncated. Errors are counted in units of the last place
// (ulp) of the exact result at the width W = 32 n bits or, where a result lies near zero, in units of 2^-W; the
// tests hold these against MPFR from 32 to 1024 bits (division also at 8192 bits and above):
// - Division below 8192 bits is exact: the quotient truncated to W bits. From 8192 bits on it multiplies by the
//   Newton reciprocal, which like ReciprocalNewton at any width is within 4 (n + 1) ulp.
// - Multiplication: 2 (n + 1) ulp, as the high-half product leaves out the carries of the lower half. Addition and
//   subtraction: below 2 ulp of the larger operand.
// - Sqrt: 8 ulp. Arctan, Arcsin, Arccos: 32 ulp.
// - Exp, Sinh, Cosh, Tanh: 128 (n + 2) max(1, |x|) ulp, since the argument reduction squares the result up to
//   4 + log2 |x| times. Sin and Cos: 8 (n + 2) max(1, |x|); Tan twice that, away from its poles.
// - Log, Log10, Arcsinh, Arccosh, Arctanh: below 512 bits, where the logarithm is taken bit by bit, 8 W (n + 1);
//   from 512 bits on, where it is a difference of two arithmetic-geometric means, 2^32 ulp (the width less a word).
//   Pow(x, y) = Exp(y Log x): |y| times the logarithm's error plus the exponential's. Pow(x, k): a product's error
//   for each squaring and product.
// - GetPi and GetE: 2 ulp. Decimal text read in: 2 ulp. Text written out: all digits but the last are right.
//
// The constants behind the functions are cached for the whole run, and the rounding settings of the text form are
// shared too: use the class from one thread at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numerics/big_int.h"
#include "numerics/precision_spec.h"

namespace gh {

class BigFloat {
 public:
  enum class SpecialValueType : int32_t { NONE = 0, ZERO = 1, INF_PLUS = 2, INF_MINUS = 3, NaN = 4 };
  enum class RoundingModeType : int32_t { TRIM = 0, EXACT = 1 };

  // The exponent, with arithmetic that saturates at the int32 range and keeps 2^31 - 1 (Max) once reached.
  struct ExponentAdaptor {
    static constexpr int32_t Max = INT32_MAX;
    static constexpr int32_t Min = INT32_MIN;

    constexpr ExponentAdaptor(int32_t value = 0) : expValue(value) {}
    constexpr explicit operator int32_t() const { return expValue; }
    constexpr int32_t exponent() const { return expValue; }

    friend ExponentAdaptor operator+(ExponentAdaptor a, ExponentAdaptor b);
    friend ExponentAdaptor operator-(ExponentAdaptor a, ExponentAdaptor b);
    friend ExponentAdaptor operator*(ExponentAdaptor a, ExponentAdaptor b);
    friend ExponentAdaptor operator/(ExponentAdaptor a, ExponentAdaptor b);
    friend ExponentAdaptor operator>>(ExponentAdaptor a, int shift);
    friend ExponentAdaptor operator<<(ExponentAdaptor a, int shift);
    ExponentAdaptor& operator++();
    ExponentAdaptor& operator--();
    friend constexpr bool operator==(ExponentAdaptor a, ExponentAdaptor b) { return a.expValue == b.expValue; }
    friend constexpr auto operator<=>(ExponentAdaptor a, ExponentAdaptor b) { return a.expValue <=> b.expValue; }

    int32_t expValue;
  };

  explicit BigFloat(PrecisionSpec mantissaPrec);
  BigFloat(uint32_t value, PrecisionSpec mantissaPrec);
  BigFloat(int32_t value, PrecisionSpec mantissaPrec);
  // A magnitude wider than the mantissa keeps its top bits.
  BigFloat(int64_t value, PrecisionSpec mantissaPrec);
  BigFloat(uint64_t value, PrecisionSpec mantissaPrec);
  // Exact from 64 bits up; at 32 bits the lowest 21 bits of the fraction are dropped.
  BigFloat(double value, PrecisionSpec mantissaPrec);
  // The integer's value, its top bits kept when it is wider than the mantissa.
  BigFloat(const BigInt& value, PrecisionSpec mantissaPrec);
  BigFloat(const BigFloat& value) = default;
  // Rounded half up on the first bit left out.
  BigFloat(const BigFloat& value, PrecisionSpec mantissaPrec);
  // Decimal text: an optional minus sign, digits with "," between groups, an optional fraction after ".", and an
  // optional exponent such as "e-7". "NaN", "-Infinity" and "Infinity" anywhere in the text give those values.
  BigFloat(std::string_view value, PrecisionSpec mantissaPrec);
  BigFloat(BigFloat&&) noexcept = default;
  BigFloat& operator=(const BigFloat&) = default;
  BigFloat& operator=(BigFloat&&) noexcept = default;

  PrecisionSpec Precision() const { return mantissa.Precision(); }
  bool Sign() const { return mantissa.Sign(); }
  void SetSign(bool negative) { mantissa.SetSign(negative); }
  bool IsSpecialValue() const { return SpecialValue() != SpecialValueType::NONE; }
  SpecialValueType SpecialValue() const;
  const BigInt& Mantissa() const { return mantissa; }
  int32_t Exponent() const { return exponent.expValue; }

  void Add(const BigFloat& n2);
  void Sub(const BigFloat& n2);
  void Mul(const BigFloat& n2);
  void Div(const BigFloat& n2);
  void MulPow2(int pow2);
  void Assign(const BigFloat& n2);
  // Toward zero.
  void Floor();
  // What Floor drops, with the sign.
  void FPart();

  BigFloat Reciprocal() const;
  BigFloat ReciprocalNewton() const;
  bool GreaterThan(const BigFloat& n2) const;
  bool LessThan(const BigFloat& n2) const;
  bool GreaterThan(int n2) const;
  bool LessThan(int n2) const;
  bool IsZero() const { return SpecialValue() == SpecialValueType::ZERO; }
  // The integer part toward zero, except that a fraction of one bits all the way to the result's width counts as
  // a whole unit (the truncation error of a result such as 1/3 * 3). `round` is not read.
  static BigInt ConvertToInt(const BigFloat& x, PrecisionSpec precision, bool round);

  static BigFloat Add(const BigFloat& n1, const BigFloat& n2);
  static BigFloat Sub(const BigFloat& n1, const BigFloat& n2);
  static BigFloat Mul(const BigFloat& n1, const BigFloat& n2);
  static BigFloat Div(const BigFloat& n1, const BigFloat& n2);
  // res takes n1 at res's precision, then the operation with n2.
  static BigFloat& Add(BigFloat& res, const BigFloat& n1, const BigFloat& n2);
  static BigFloat& Sub(BigFloat& res, const BigFloat& n1, const BigFloat& n2);
  static BigFloat& Mul(BigFloat& res, const BigFloat& n1, const BigFloat& n2);
  static BigFloat& Div(BigFloat& res, const BigFloat& n1, const BigFloat& n2);
  static bool GreaterThan(const BigFloat& n1, const BigFloat& n2) { return n1.GreaterThan(n2); }
  static bool LessThan(const BigFloat& n1, const BigFloat& n2) { return n1.LessThan(n2); }
  static BigFloat& Floor(BigFloat& x);
  static BigFloat& FPart(BigFloat& x);

  friend BigFloat operator+(const BigFloat& a, const BigFloat& b) { return Add(a, b); }
  friend BigFloat operator-(const BigFloat& a, const BigFloat& b) { return Sub(a, b); }
  friend BigFloat operator*(const BigFloat& a, const BigFloat& b) { return Mul(a, b); }
  friend BigFloat operator/(const BigFloat& a, const BigFloat& b) { return Div(a, b); }

  // Constants, computed once at the precision asked for (or above) and kept.
  static BigFloat GetPi(PrecisionSpec precision);
  static BigFloat GetE(PrecisionSpec precision);

  void Sqrt();
  void Exp();
  void Log();
  void Log10();
  void Pow(int power);
  void Pow(const BigFloat& power);
  void Sin();
  void Cos();
  void Tan();
  void Arcsin();
  void Arccos();
  void Arctan();
  void Sinh();
  void Cosh();
  void Tanh();
  void Arcsinh();
  void Arccosh();
  void Arctanh();

  static BigFloat& Sqrt(BigFloat& x);
  static BigFloat& Exp(BigFloat& x);
  static BigFloat& Log(BigFloat& x);
  static BigFloat& Log10(BigFloat& x);
  static BigFloat& Pow(BigFloat& x, int power);
  static BigFloat& Pow(BigFloat& x, const BigFloat& power);
  static BigFloat& Sin(BigFloat& x);
  static BigFloat& Cos(BigFloat& x);
  static BigFloat& Tan(BigFloat& x);
  static BigFloat& Arcsin(BigFloat& x);
  static BigFloat& Arccos(BigFloat& x);
  static BigFloat& Arctan(BigFloat& x);
  static BigFloat& Sinh(BigFloat& x);
  static BigFloat& Cosh(BigFloat& x);
  static BigFloat& Tanh(BigFloat& x);
  static BigFloat& Arcsinh(BigFloat& x);
  static BigFloat& Arccosh(BigFloat& x);
  static BigFloat& Arctanh(BigFloat& x);

  // Plain decimal text with a "." separator, or "{digits}E{exponent}" for large and small magnitudes. Every digit
  // that the width resolves is formed, and the last RoundingDigits of them are rounded away.
  std::string ToString() const;
  // The integer part alone; "0" for a special value, and "useExponentialNotation Error" where ToString would
  // switch to the exponent form.
  std::string ToIntString() const;
  static int RoundingDigits();
  static void SetRoundingDigits(int digits);
  static RoundingModeType RoundingMode();
  static void SetRoundingMode(RoundingModeType mode);

 private:
  struct Shared;
  static Shared& State();

  void SetZero();
  void SetInfPlus();
  void SetInfMinus();
  void SetNaN();
  void SetInfinity(bool negative);
  void SetSignedZero(bool negative);
  // NaN in gives NaN out; answers whether that settled the result.
  bool TakesNaN(SpecialValueType operand);
  // An exponent that saturated at Max on a finite result makes that result an infinity.
  void SettleOverflow();
  void SetFromMagnitude(uint64_t magnitude, bool negative);
  // The operand at this number's precision: itself, or a rounded copy in `holder`.
  const BigFloat& Matched(const BigFloat& n2, std::optional<BigFloat>& holder) const;
  int CompareMagnitude(const BigFloat& n2) const;
  void Denormalise(int targetExponent);
  BigFloat ReciprocalNewton2() const;

  // Functions and constants.
  void Exp(int numBits);
  void Log2();
  void LogAGM1();
  void LogNewton();
  static BigFloat R(const BigFloat& a0, const BigFloat& b0);
  static BigFloat TenPow(int power, PrecisionSpec precision);
  static BigFloat PowerBySquaring(const BigFloat& base, int64_t count);
  static void CalculatePi(int numBits);
  static void CalculateEOnly(int numBits);
  static void CalculateFactorials(int numBits);
  static void CalculateReciprocals(int numBits, int terms);
  static void CalculateLog2(int numBits);
  int NumBits() const { return Precision().NumBits(); }
  void EnsurePi() const;
  // Exact: built for exactly these bits; otherwise for at least these.
  static void EnsureFactorials(int numBits, bool exact);
  void EnsureLogConstants() const;
  void EnsureReciprocals() const;
  // The inverse tangent of a non-negative finite value.
  void ArctanMagnitude();
  // For a function on [-1, 1]: settles the special values and what lies beyond the tolerance at 1, else makes the
  // number its magnitude and answers whether it was negative.
  std::optional<bool> MagnitudeWithinOne();
  void Halve() { MulPow2(-1); }

  // Text.
  static std::string RoundString(std::string input, int places);
  // The digits of the plain form, or an empty text where the exponent form is needed.
  std::string PlainText(bool integerOnly) const;

  ExponentAdaptor exponent;
  BigInt mantissa;
};

}  // namespace gh
