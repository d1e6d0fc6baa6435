/*
 * Carries numbers between BigInt or BigFloat and GMP or MPFR, measures how far a result lies from
 * a reference, and draws test operands. Integers travel as hex text, and floats as an integer
 * mantissa with a power of two. The distance functions share one helper that scales the
 * difference, and the operands all come from one generator, so an extra draw changes those that
 * follow.
 */
#include "oracle.h"

#include <cmath>
#include <limits>

namespace gh::oracle {

namespace {

// Our exponents reach +-2^31; MPFR's default range is narrower.
void WidenExponentRange() {
  // The lambda runs on the first call only. The range belongs to MPFR and not to a single number,
  // so it has to be set before any value is converted.
  static const bool widened = [] {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    return true;
  }();
  (void)widened;
}

int Width(const BigFloat& x) { return x.Precision().NumBits(); }

}  // namespace

// ToString puts blanks between groups of digits, and GMP skips white space when it reads a number.
mpz_class ToMpz(const BigInt& x) { return mpz_class(x.ToString(16), 16); }

BigInt FromMpz(const mpz_class& z, PrecisionSpec precision) { return BigInt(z.get_str(16), precision, 16); }

mpz_class Wrapped(const mpz_class& z, int bits) {
  mpz_class magnitude = abs(z);
  mpz_class modulus;
  mpz_ui_pow_ui(modulus.get_mpz_t(), 2, static_cast<unsigned long>(bits));
  magnitude %= modulus;
  return z < 0 ? mpz_class(-magnitude) : magnitude;
}

void ToMpfr(const BigFloat& x, Mpfr& out) {
  WidenExponentRange();
  // Setting the precision discards the old value, so it comes first. At the float's own width the
  // mantissa then fits without rounding.
  mpfr_set_prec(out.get(), Width(x));
  switch (x.SpecialValue()) {
    case BigFloat::SpecialValueType::NaN:
      mpfr_set_nan(out.get());
      return;
    case BigFloat::SpecialValueType::INF_PLUS:
      mpfr_set_inf(out.get(), 1);
      return;
    case BigFloat::SpecialValueType::INF_MINUS:
      mpfr_set_inf(out.get(), -1);
      return;
    case BigFloat::SpecialValueType::ZERO:
      mpfr_set_zero(out.get(), x.Sign() ? -1 : 1);
      return;
    case BigFloat::SpecialValueType::NONE:
      break;
  }
  const mpz_class mantissa = ToMpz(x.Mantissa());
  mpfr_set_z(out.get(), mantissa.get_mpz_t(), MPFR_RNDN);
  // The exponent belongs to the top bit, which has weight 2^(width - 1) in the integer mantissa.
  // At width 32 with exponent 0, 80000000 is 2^31 and is scaled by 2^-31 to give 1.
  mpfr_mul_2si(out.get(), out.get(), long{x.Exponent()} - (Width(x) - 1), MPFR_RNDN);
}

BigFloat FromMpfr(const Mpfr& x, PrecisionSpec precision) {
  WidenExponentRange();
  BigFloat result(precision);
  if (mpfr_nan_p(x.get())) return BigFloat("NaN", precision);
  if (mpfr_inf_p(x.get())) return BigFloat(mpfr_sgn(x.get()) < 0 ? "-Infinity" : "Infinity", precision);
  if (mpfr_zero_p(x.get())) return result;
  mpz_class mantissa;
  // Splits x exactly into mantissa * 2^scale, so the only rounding is in the conversion to the
  // target precision below.
  const mpfr_exp_t scale = mpfr_get_z_2exp(mantissa.get_mpz_t(), x.get());
  const int bits = static_cast<int>(mpz_sizeinbase(mantissa.get_mpz_t(), 2)) + 1;
  result = BigFloat(FromMpz(mantissa, PrecisionSpec(bits)), precision);
  result.MulPow2(static_cast<int>(scale));
  return result;
}

namespace {

// |got - want| scaled by 2^-scale, or infinity when the two are not both finite.
double Distance(const BigFloat& got, const Mpfr& want, long scale) {
  // The 64 is only a starting size, because ToMpfr sets the precision again.
  Mpfr mine(64);
  ToMpfr(got, mine);
  if (mpfr_nan_p(want.get()) || mpfr_nan_p(mine.get())) {
    return mpfr_nan_p(want.get()) && mpfr_nan_p(mine.get()) ? 0 : std::numeric_limits<double>::infinity();
  }
  if (mpfr_inf_p(want.get()) || mpfr_inf_p(mine.get())) {
    return mpfr_equal_p(want.get(), mine.get()) ? 0 : std::numeric_limits<double>::infinity();
  }
  // Twice the wider precision plus 64 bits keeps the difference of two close values free of
  // rounding.
  Mpfr difference(std::max(mpfr_get_prec(mine.get()), mpfr_get_prec(want.get())) * 2 + 64);
  mpfr_sub(difference.get(), mine.get(), want.get(), MPFR_RNDN);
  mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
  mpfr_mul_2si(difference.get(), difference.get(), -scale, MPFR_RNDN);
  return mpfr_get_d(difference.get(), MPFR_RNDN);
}

}  // namespace

double UlpDistance(const BigFloat& got, const Mpfr& want, int bits) {
  // NaN, infinities and zero have no last place to measure in, so for these only an exact match
  // counts as 0.
  if (mpfr_regular_p(want.get()) == 0) return Distance(got, want, 0) == 0 ? 0 : std::numeric_limits<double>::infinity();
  // MPFR writes a value as 0.1... * 2^E, so its last place at `bits` bits is 2^(E - bits).
  return Distance(got, want, mpfr_get_exp(want.get()) - bits);
}

double AbsoluteDistance(const BigFloat& got, const Mpfr& want, int bits) { return Distance(got, want, -bits); }

uint32_t Operands::Word() {
  // Nine of sixteen draws are random words. The others are zeros, all ones or values next to a
  // sign or carry boundary.
  switch (std::uniform_int_distribution<int>(0, 15)(random_)) {
    case 0:
    case 1:
      return 0;
    case 2:
    case 3:
      return 0xFFFFFFFFu;
    case 4:
      return 0x80000000u;
    case 5:
      return 1;
    case 6:
      return 0x7FFFFFFFu;
    default:
      return static_cast<uint32_t>(random_());
  }
}

BigInt Operands::Integer(int bits, bool allowNegative) {
  const int words = (bits + 31) / 32;
  // About one number in four draws its length at random, which often leaves its high words zero.
  const int used = Between(0, 3) == 0 ? Between(1, words) : words;
  mpz_class value = 0;
  for (int i = 0; i < used; ++i) value = (value << 32) + Word();
  if (allowNegative && Between(0, 1) == 1) value = -value;
  return FromMpz(value, PrecisionSpec(bits));
}

BigFloat Operands::Float(int bits, int minExponent, int maxExponent) {
  BigInt magnitude = Integer(bits, false);
  // Setting the top bit keeps the magnitude from being zero, so the exponent is defined and can be
  // moved to the drawn one below.
  magnitude.SetBit(32 * ((bits + 31) / 32) - 1);
  BigFloat value(magnitude, PrecisionSpec(bits));
  value.MulPow2(Between(minExponent, maxExponent) - value.Exponent());
  if (Between(0, 1) == 1) value.SetSign(true);
  return value;
}

}  // namespace gh::oracle
