// The four operations of big floats and the reciprocal. Results are truncated; special values follow IEEE
// arithmetic except that zero times an infinity stays zero.
#include <algorithm>

#include "numerics/big_float.h"

namespace gh {

using EA = BigFloat::ExponentAdaptor;
using Special = BigFloat::SpecialValueType;

namespace {

// An exponent difference as a shift count; one that does not fit clears the mantissa.
int ShiftCount(EA larger, EA smaller) {
  // Taken in 64 bits because two finite exponents can lie almost 2^32 apart. The first argument
  // must not be the smaller, or the count turns negative.
  return static_cast<int>(std::min<int64_t>(int64_t{larger.expValue} - smaller.expValue, INT32_MAX));
}

bool IsInfinity(Special s) { return s == Special::INF_PLUS || s == Special::INF_MINUS; }

// Division switches to a Newton reciprocal from this mantissa width on.
constexpr int kNewtonDivisionBits = 8192;

}  // namespace

// Runs before the other special cases, so the code after it need not consider NaN.
bool BigFloat::TakesNaN(SpecialValueType operand) {
  if (SpecialValue() == Special::NaN) return true;
  if (operand != Special::NaN) return false;
  SetNaN();
  return true;
}

void BigFloat::SetSignedZero(bool negative) {
  mantissa.Zero();
  exponent = 0;
  SetSign(negative);
}

void BigFloat::Add(const BigFloat& n2) {
  std::optional<BigFloat> holder;
  const BigFloat& b = Matched(n2, holder);
  const Special s1 = SpecialValue();
  const Special s2 = b.SpecialValue();
  if (TakesNaN(s2)) return;
  if (IsInfinity(s1)) {
    if (IsInfinity(s2) && s1 != s2) SetNaN();
    return;
  }
  if (s2 == Special::ZERO) return;
  // `b` already has this number's precision, so copying it whole does not change the width.
  if (IsInfinity(s2) || s1 == Special::ZERO) {
    *this = b;
    return;
  }

  const int width = NumBits();
  // The number with the smaller exponent is shifted down to the larger one, and the bits pushed
  // out are lost. The operand is shifted in a copy because `b` may be the caller's own number.
  if (b.exponent < exponent) {
    BigInt shifted(b.mantissa);
    shifted.RSH(ShiftCount(exponent, b.exponent));
    // A carry out of the top word is put back as the top bit. 3 + 1 at 32 bits adds 0xC0000000 and
    // 0x40000000, leaving zero and a carry; after the shift and SetBit the mantissa is 0x80000000
    // with exponent 2, which is 4.
    if (shifted.Add(mantissa) != 0) {
      shifted.RSH(1);
      shifted.SetBit(width - 1);
      ++exponent;
    }
    mantissa.Assign(shifted);
  } else {
    mantissa.RSH(ShiftCount(b.exponent, exponent));
    exponent = b.exponent;
    if (mantissa.Add(b.mantissa) != 0) {
      mantissa.RSH(1);
      mantissa.SetBit(width - 1);
      ++exponent;
    }
  }
  // Opposite signs can cancel leading bits. 4 - 3 leaves 0x20000000 at exponent 2; moving it up by
  // 2 gives exponent 0, which is 1.
  exponent = exponent - mantissa.Normalise();
  SettleOverflow();
}

void BigFloat::Sub(const BigFloat& n2) {
  // Works on a copy, so subtracting a number from itself does not flip its own sign first.
  BigFloat negated(n2);
  negated.SetSign(!n2.Sign());
  Add(negated);
}

void BigFloat::Mul(const BigFloat& n2) {
  std::optional<BigFloat> holder;
  const BigFloat& b = Matched(n2, holder);
  const Special s1 = SpecialValue();
  const Special s2 = b.SpecialValue();
  const bool negative = Sign() != b.Sign();
  if (TakesNaN(s2)) return;
  if (IsInfinity(s1)) {
    if (s2 == Special::ZERO) {
      SetNaN();
    } else {
      SetInfinity(negative);
    }
    return;
  }
  if (s2 == Special::ZERO) {
    SetSignedZero(negative);
    return;
  }
  if (s1 == Special::ZERO) return;
  if (IsInfinity(s2)) {
    SetInfinity(negative);
    return;
  }

  mantissa.MulHi(b.mantissa);
  const int shift = mantissa.Normalise();
  // The high half of the product stands for half the product of the two mantissas, hence the + 1,
  // which a normalising shift of one cancels. 3 * 5 at 32 bits gives 0x78000000, shifts by 1 to
  // 0xF0000000 and gets exponent 1 + 2 + 1 - 1 = 3: 1.875 * 8 = 15.
  exponent = (exponent + b.exponent) + 1 - shift;
  SettleOverflow();
}

void BigFloat::Div(const BigFloat& n2) {
  std::optional<BigFloat> holder;
  const BigFloat& b = Matched(n2, holder);
  const Special s1 = SpecialValue();
  const Special s2 = b.SpecialValue();
  const bool negative = Sign() != b.Sign();
  if (TakesNaN(s2)) return;
  if (IsInfinity(s1)) {
    if (IsInfinity(s2)) {
      SetNaN();
    } else {
      SetInfinity(negative);
    }
    return;
  }
  if (s2 == Special::ZERO) {
    if (s1 == Special::ZERO) {
      SetNaN();
    } else {
      SetInfinity(Sign());
    }
    return;
  }
  if (s1 == Special::ZERO) return;
  if (IsInfinity(s2)) {
    SetSignedZero(negative);
    return;
  }

  if (NumBits() >= kNewtonDivisionBits) {
    Mul(b.Reciprocal());
    return;
  }
  const int noShift = mantissa.DivAndShift(b.mantissa);
  // A mantissa quotient below one costs one more power of two. For 1 / 3 the mantissas give 1 /
  // 1.5, so noShift is 1 and the exponent 0 - (1 + 1) = -2: 1.333 * 2^-2.
  exponent = exponent - (b.exponent + noShift);
  SettleOverflow();
}

void BigFloat::MulPow2(int pow2) {
  // Zero, the infinities and NaN are recognised by fixed patterns, so their exponents must not
  // move.
  if (IsSpecialValue()) return;
  exponent = exponent + pow2;
  SettleOverflow();
}

BigFloat BigFloat::Reciprocal() const {
  // Has to use the same threshold as Div, which calls back here for wide numbers; otherwise the
  // two would call each other without end.
  if (NumBits() >= kNewtonDivisionBits) return ReciprocalNewton();
  BigFloat one(1, Precision());
  one.Div(*this);
  return one;
}

namespace {

// Newton's iteration x <- x (2 - x m / 2) for 2/m, m in [1, 2), from the straight line 3/2 + sqrt(2) - m. With
// `growing`, it starts at 32 bits and doubles its precision once half of it is reached; otherwise it runs at the
// full width throughout. The iterate's own exponent tells where 2/m lies, so the caller scales by it.
BigFloat NewtonTwoOver(const BigFloat& m, int width, bool growing) {
  int precision = growing ? 32 : width;
  const auto minusHalfM = [&m](int bits) {
    BigFloat d(m, PrecisionSpec(bits));
    d.SetSign(true);
    return d;
  };
  BigFloat x = BigFloat(0xBA827999u, PrecisionSpec(precision));
  x.MulPow2(-30);  // 0xBA827999 / 2^30 = 2.9142135...
  BigFloat two(2, PrecisionSpec(precision));
  BigFloat d = minusHalfM(precision);
  x.Add(d);
  d.MulPow2(-1);
  // The start is within 9 percent of 2/m, and each pass squares the relative error, so the right
  // bits double. At 32 bits the steps 2, 4, 8 and 16 make four passes.
  for (int64_t step = 2; step < width; step *= 2) {
    if (growing && step >= precision / 2) {
      precision = std::min(width, 2 * precision);
      x = BigFloat(x, PrecisionSpec(precision));
      two = BigFloat(2, PrecisionSpec(precision));
      // Rebuilt from m rather than widened from the old `d`, which lacks the bits of m that the
      // new precision needs.
      d = minusHalfM(precision);
      d.MulPow2(-1);
    }
    BigFloat t(x);
    t.Mul(d);
    t.Add(two);
    x.Mul(t);
  }
  return x;
}

}  // namespace

BigFloat BigFloat::ReciprocalNewton() const {
  switch (SpecialValue()) {
    case Special::ZERO: {
      BigFloat infinity(Precision());
      infinity.SetInfPlus();
      return infinity;
    }
    case Special::INF_PLUS:
    case Special::INF_MINUS:
      return BigFloat(Precision());
    case Special::NaN:
      return *this;
    case Special::NONE:
      break;
  }
  BigFloat m(*this);
  m.exponent = 0;
  m.SetSign(false);
  BigFloat x = NewtonTwoOver(m, NumBits(), true);
  // x is 2/m and the number is m * 2^exponent, so its reciprocal is x * 2^(-exponent - 1). For 8,
  // x is about 2 (exponent 1), giving 1 - 3 - 1 = -3, or 1/8.
  x.exponent = x.exponent - exponent - 1;
  x.SettleOverflow();
  x.SetSign(Sign());
  return x;
}

BigFloat BigFloat::ReciprocalNewton2() const {
  if (IsSpecialValue()) return ReciprocalNewton();
  BigFloat m(*this);
  m.exponent = 0;
  m.SetSign(false);
  BigFloat x = NewtonTwoOver(m, NumBits(), false);
  x.exponent = x.exponent - exponent - 1;
  x.SettleOverflow();
  x.SetSign(Sign());
  return x;
}

void BigFloat::Denormalise(int targetExponent) {
  // The exponent can only be raised. Infinities and NaN return here because nothing exceeds Max;
  // other numbers lose low bits and end with the top mantissa bit clear.
  if (targetExponent <= exponent.expValue) return;
  mantissa.RSH(ShiftCount(targetExponent, exponent));
  exponent = targetExponent;
}

}  // namespace gh
