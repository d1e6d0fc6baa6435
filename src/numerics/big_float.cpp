// Representation of big floats: construction, special values, rounding, comparison and truncation.
#include "numerics/big_float.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "numerics/big_float_shared.h"
#include "numerics/word_math.h"

namespace gh {

namespace wm = word_math;
using EA = BigFloat::ExponentAdaptor;
using Special = BigFloat::SpecialValueType;

namespace {

// The operators widen to 64 bits first, so a sum, difference or product of two int32 values is
// exact until this clamp. A result clamped to Max is the overflow mark that SettleOverflow looks
// for.
int32_t Clamp(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, EA::Min, EA::Max)); }

}  // namespace

// ---- Exponent arithmetic

EA operator+(EA a, EA b) { return a.expValue == EA::Max ? a : EA(Clamp(int64_t{a.expValue} + b.expValue)); }

// Max on the left absorbs what is subtracted, so a normalising shift taken off after an overflow
// cannot bring the exponent back into the finite range.
EA operator-(EA a, EA b) { return a.expValue == EA::Max ? a : EA(Clamp(int64_t{a.expValue} - b.expValue)); }

EA operator*(EA a, EA b) { return a.expValue == EA::Max ? a : EA(Clamp(int64_t{a.expValue} * b.expValue)); }

EA operator/(EA a, EA b) {
  if (a.expValue == EA::Max || b.expValue == 0) return EA(EA::Max);
  // Min / -1 is 2^31, which fits the 64-bit quotient and then clamps to Max.
  return EA(Clamp(int64_t{a.expValue} / b.expValue));
}

// The shift rounds toward minus infinity, unlike operator/: -3 >> 1 is -2, while -3 / 2 is -1.
EA operator>>(EA a, int shift) { return a.expValue == EA::Max ? a : EA(a.expValue >> (shift & 31)); }

EA operator<<(EA a, int shift) {
  if (a.expValue == 0) return a;
  if (shift >= 32) return EA(EA::Max);
  return EA(Clamp(int64_t{a.expValue} * (int64_t{1} << (shift & 31))));
}

EA& EA::operator++() {
  if (expValue != Max) ++expValue;
  return *this;
}

EA& EA::operator--() {
  // Min needs a guard here because decrementing it would overflow a signed integer; operator++ can
  // step up from Min and tests only Max.
  if (expValue != Max && expValue != Min) --expValue;
  return *this;
}

// ---- Shared state

BigFloat::Shared& BigFloat::State() {
  static Shared shared;
  return shared;
}

int BigFloat::RoundingDigits() { return State().roundingDigits; }
void BigFloat::SetRoundingDigits(int digits) { State().roundingDigits = digits; }
BigFloat::RoundingModeType BigFloat::RoundingMode() { return State().roundingMode; }
void BigFloat::SetRoundingMode(RoundingModeType mode) { State().roundingMode = mode; }

// ---- Construction

namespace {

// Mantissas come in whole words.
PrecisionSpec WholeWords(PrecisionSpec precision) {
  const int64_t bits = precision.NumBits();
  if (bits < 1) throw std::invalid_argument("a big float needs a precision of at least one bit");
  // 1 to 32 bits give 32, and 53 gives 64. Width comparisons therefore need the constructed
  // number's NumBits, not the figure asked for.
  return PrecisionSpec(static_cast<int32_t>((bits + 31) / 32 * 32));
}

}  // namespace

BigFloat::BigFloat(PrecisionSpec mantissaPrec) : mantissa(WholeWords(mantissaPrec)) {}

BigFloat::BigFloat(uint32_t value, PrecisionSpec mantissaPrec) : BigFloat(mantissaPrec) {
  SetFromMagnitude(value, false);
}

BigFloat::BigFloat(int32_t value, PrecisionSpec mantissaPrec) : BigFloat(mantissaPrec) {
  // Negated as unsigned because the most negative int32 has no positive counterpart: the cast
  // extends the sign to 64 bits, and 0 minus that is 2^31.
  SetFromMagnitude(value < 0 ? 0 - static_cast<uint64_t>(value) : uint64_t(value), value < 0);
}

BigFloat::BigFloat(int64_t value, PrecisionSpec mantissaPrec) : BigFloat(mantissaPrec) {
  SetFromMagnitude(value < 0 ? 0 - static_cast<uint64_t>(value) : uint64_t(value), value < 0);
}

BigFloat::BigFloat(uint64_t value, PrecisionSpec mantissaPrec) : BigFloat(mantissaPrec) {
  SetFromMagnitude(value, false);
}

void BigFloat::SetFromMagnitude(uint64_t magnitude, bool negative) {
  if (magnitude == 0) {
    SetZero();
    return;
  }
  const int msb = BigInt::GetMSB(magnitude);
  // The top set bit moves to bit 63 and its old position becomes the exponent. For 5 (binary 101)
  // msb is 2 and the shift 61, which reads as 1.25 * 2^2.
  mantissa.SetHighDigits(static_cast<int64_t>(magnitude << (63 - msb)));
  exponent = msb;
  SetSign(negative);
}

BigFloat::BigFloat(double value, PrecisionSpec mantissaPrec) : BigFloat(mantissaPrec) {
  const auto bits = std::bit_cast<uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  if (biased == 0x7FF) {
    if (fraction == 0) {
      SetInfinity(negative);
    } else {
      SetNaN();
    }
    return;
  }
  if (biased == 0) {
    if (fraction == 0) return;
    // Subnormal: no implicit one, and the scale of the smallest normal number.
    const int msb = BigInt::GetMSB(fraction);
    mantissa.SetHighDigits(static_cast<int64_t>(fraction << (63 - msb)));
    // The fraction counts units of 2^-1074, so the smallest subnormal, with fraction 1 and msb 0,
    // gets exponent -1074.
    exponent = msb - 1074;
  } else {
    // The implicit one takes bit 63 and the 52 fraction bits follow it, hence the shift by 11. For
    // 1.5 the fraction 2^51 lands on bit 62, giving 0xC000000000000000.
    mantissa.SetHighDigits(static_cast<int64_t>((uint64_t{1} << 63) | (fraction << 11)));
    exponent = biased - 1023;
  }
  SetSign(negative);
}

BigFloat::BigFloat(const BigInt& value, PrecisionSpec mantissaPrec) : BigFloat(mantissaPrec) {
  const int msb = BigInt::GetMSB(value);
  if (msb < 0) return;
  const size_t length = mantissa.Length();
  std::vector<uint32_t> words(std::max(length, value.Length()), 0);
  std::copy(value.digitArray.begin(), value.digitArray.end(), words.begin());
  // Distance from the integer's top bit to the mantissa's. At 64 bits, 5 (msb 2) moves left by 61,
  // while a 100-bit integer (msb 99) moves right by 36 and loses its low bits.
  const int64_t shift = int64_t{32} * static_cast<int64_t>(length) - 1 - msb;
  if (shift > 0) {
    wm::ShiftLeft(words, shift);
  } else {
    wm::ShiftRight(words, -shift);
  }
  std::copy_n(words.begin(), length, mantissa.digitArray.begin());
  exponent = msb;
  SetSign(value.Sign());
}

BigFloat::BigFloat(const BigFloat& value, PrecisionSpec mantissaPrec) : BigFloat(mantissaPrec) { Assign(value); }

// ---- Special values

BigFloat::SpecialValueType BigFloat::SpecialValue() const {
  // Infinities and NaN share this exponent and differ only in the mantissa, so a path that can
  // reach Max must clear the mantissa unless it means NaN. At other exponents a zero mantissa
  // means zero, whatever the exponent holds.
  if (exponent.expValue == EA::Max) {
    if (!mantissa.IsZero()) return Special::NaN;
    return Sign() ? Special::INF_MINUS : Special::INF_PLUS;
  }
  return mantissa.IsZero() ? Special::ZERO : Special::NONE;
}

void BigFloat::SetZero() {
  exponent = 0;
  mantissa.Zero();
  SetSign(false);
}

void BigFloat::SetInfinity(bool negative) {
  exponent = EA::Max;
  mantissa.Zero();
  SetSign(negative);
}

void BigFloat::SetInfPlus() { SetInfinity(false); }

void BigFloat::SetInfMinus() { SetInfinity(true); }

void BigFloat::SetNaN() {
  exponent = EA::Max;
  mantissa.Zero();
  mantissa.SetHighDigit(0x80000000u);
}

void BigFloat::SettleOverflow() {
  // A finite result that saturated still has mantissa bits and would read as NaN until they are
  // cleared. For the same reason a genuine NaN must not come here: it would turn into an infinity.
  if (exponent.expValue == EA::Max) mantissa.Zero();
}

// ---- Rounding between precisions

void BigFloat::Assign(const BigFloat& n2) {
  if (&n2 == this) return;
  // Remembered because a NaN has to keep its mantissa when the rounding below carries.
  const bool finite = n2.exponent.expValue != EA::Max;
  exponent = n2.exponent;
  // A true answer means that rounding carried past the top bit: 64 one bits cut to 32 round up to
  // the next power of two, so the exponent rises by one and may reach Max.
  if (mantissa.AssignHigh(n2.mantissa)) {
    ++exponent;
    if (finite) SettleOverflow();
  }
}

// Callers change their own mantissa while still reading the operand, so an operand that is the
// number itself is copied first. The reference may point into `holder`, which must outlive it.
// Rounding can carry a huge operand to infinity, so callers classify the returned number rather
// than n2.
const BigFloat& BigFloat::Matched(const BigFloat& n2, std::optional<BigFloat>& holder) const {
  if (&n2 == this) {
    holder.emplace(n2);
  } else if (n2.mantissa.Length() != mantissa.Length()) {
    holder.emplace(n2, Precision());
  } else {
    return n2;
  }
  return *holder;
}

// ---- Comparison

// Magnitudes of two finite non-zero numbers with the same exponent, by value whatever their widths.
int BigFloat::CompareMagnitude(const BigFloat& n2) const {
  const std::vector<uint32_t>& a = mantissa.digitArray;
  const std::vector<uint32_t>& b = n2.mantissa.digitArray;
  const size_t common = std::min(a.size(), b.size());
  // Words are stored lowest first, so `last` lines up the top words. If these agree, any bit set
  // in the wider number's remaining words makes it the larger: {1, 0x80000000} beats {0x80000000}.
  const int top = wm::Compare(wm::ConstWords(a).last(common), wm::ConstWords(b).last(common));
  if (top != 0) return top;
  if (!wm::AllZero(wm::ConstWords(a).first(a.size() - common))) return 1;
  if (!wm::AllZero(wm::ConstWords(b).first(b.size() - common))) return -1;
  return 0;
}

bool BigFloat::GreaterThan(const BigFloat& n2) const {
  const Special s1 = SpecialValue();
  const Special s2 = n2.SpecialValue();
  // Settled before exponents are compared, since a zero with exponent 0 would otherwise rank
  // beside numbers near 1. A NaN makes both GreaterThan and LessThan false, so neither is the
  // negation of "less or equal" or "greater or equal".
  if (s1 != Special::NONE || s2 != Special::NONE) {
    if (s1 == Special::INF_MINUS || s1 == Special::NaN || s2 == Special::INF_PLUS || s2 == Special::NaN) return false;
    if (s1 == Special::INF_PLUS || s2 == Special::INF_MINUS) return true;
    if (s1 == Special::ZERO) return s2 != Special::ZERO && n2.Sign();
    return !Sign();
  }
  if (Sign() != n2.Sign()) return !Sign();
  // Between two negatives the larger exponent is the smaller number: -8 has exponent 3 and -2 has
  // 1, so -8 > -2 is false.
  if (exponent != n2.exponent) return Sign() ? exponent < n2.exponent : exponent > n2.exponent;
  const int order = CompareMagnitude(n2);
  return Sign() ? order < 0 : order > 0;
}

bool BigFloat::LessThan(const BigFloat& n2) const {
  const Special s1 = SpecialValue();
  const Special s2 = n2.SpecialValue();
  if (s1 != Special::NONE || s2 != Special::NONE) {
    if (s2 == Special::NaN || s1 == Special::INF_PLUS || s1 == Special::NaN) return false;
    if (s2 == Special::INF_PLUS) return true;
    // Tested before s1, so that two negative infinities do not compare as less.
    if (s2 == Special::INF_MINUS) return false;
    if (s1 == Special::INF_MINUS) return true;
    if (s1 == Special::ZERO) return s2 != Special::ZERO && !n2.Sign();
    return Sign();
  }
  if (Sign() != n2.Sign()) return Sign();
  if (exponent != n2.exponent) return Sign() ? exponent > n2.exponent : exponent < n2.exponent;
  const int order = CompareMagnitude(n2);
  return Sign() ? order > 0 : order < 0;
}

bool BigFloat::GreaterThan(int n2) const { return GreaterThan(BigFloat(n2, Precision())); }

bool BigFloat::LessThan(int n2) const { return LessThan(BigFloat(n2, Precision())); }

// ---- Truncation

void BigFloat::Floor() {
  const int bits = NumBits();
  // Either there are no fraction bits at this size, or the value is an infinity or NaN, whose
  // exponent is Max.
  if (exponent.expValue >= bits) return;
  if (exponent.expValue < 0) {
    mantissa.Zero();
    exponent = 0;
    return;
  }
  // The top exponent + 1 bits are the integer part. 5.5 is 1.011b * 2^2, so its top three bits
  // (101) stay and give 5. The top bit survives, so nothing needs normalising.
  mantissa.ZeroBits(bits - (exponent.expValue + 1));
}

void BigFloat::FPart() {
  if (SpecialValue() == Special::NaN || exponent.expValue < 0) return;
  if (exponent.expValue >= NumBits()) {
    mantissa.Zero();
    exponent = 0;
    return;
  }
  mantissa.ZeroBitsHigh(exponent.expValue + 1);
  // Normalise moves the remaining bits up and returns the distance. For 5.5 the three integer bits
  // are gone, the next bit moves up by 3 and the exponent goes from 2 to -1, which is 0.5.
  exponent = exponent - mantissa.Normalise();
}

BigFloat& BigFloat::Floor(BigFloat& x) {
  x.Floor();
  return x;
}

BigFloat& BigFloat::FPart(BigFloat& x) {
  x.FPart();
  return x;
}

BigInt BigFloat::ConvertToInt(const BigFloat& x, PrecisionSpec precision, bool) {
  BigInt result(precision);
  if (x.IsSpecialValue()) return result;
  const int64_t width = x.NumBits();
  const int64_t e = x.exponent.expValue;
  const int64_t targetBits = precision.NumBits();
  bool roundUp = false;
  // Only a result narrower than the mantissa can round up, and only if the bits from the first
  // fraction bit through position targetBits are all ones. From 64 bits into 32, a value just
  // below 1 (e = -1) needs positions 0 to 32 set.
  if (targetBits < width) {
    const int64_t last = std::min(targetBits, width - 1);
    roundUp = e + 1 >= 0 && e + 1 <= last;
    for (int64_t bit = e + 1; roundUp && bit <= last; ++bit) {
      roundUp = x.mantissa.GetBitFromTop(static_cast<int>(bit)) != 0;
    }
  }
  // Shift in a number as wide as either, so that an integer part wider than the mantissa keeps its top bits.
  BigInt whole(x.mantissa);
  whole.SetNumDigits(static_cast<int>(std::max(whole.Length(), result.Length())));
  // Brings the units bit down to bit 0: 5.5 at 64 bits has e = 2, shifts right by 61 and leaves 5.
  // A negative count means that the units lie below the mantissa's last bit.
  const int64_t shift = width - (e + 1);
  if (shift > 0) {
    wm::ShiftRight(whole.digitArray, shift);
  } else {
    wm::ShiftLeft(whole.digitArray, -shift);
  }
  result.Assign(whole);
  if (roundUp) result.IncrementMagnitude();
  return result;
}

// ---- Static forms

namespace {

using Operation = void (BigFloat::*)(const BigFloat&);

// The copy of n1 sets the result's precision, and the operation rounds n2 to it.
BigFloat Applied(const BigFloat& n1, const BigFloat& n2, Operation operation) {
  BigFloat result(n1);
  (result.*operation)(n2);
  return result;
}

BigFloat& AppliedInto(BigFloat& res, const BigFloat& n1, const BigFloat& n2, Operation operation) {
  if (&res == &n2) return AppliedInto(res, n1, BigFloat(n2), operation);  // n2 is overwritten first: use a copy
  res.Assign(n1);
  (res.*operation)(n2);
  return res;
}

}  // namespace

// The name covers static and member overloads; the Operation parameter type selects the member
// that changes its own object.
BigFloat BigFloat::Add(const BigFloat& n1, const BigFloat& n2) { return Applied(n1, n2, &BigFloat::Add); }
BigFloat BigFloat::Sub(const BigFloat& n1, const BigFloat& n2) { return Applied(n1, n2, &BigFloat::Sub); }
BigFloat BigFloat::Mul(const BigFloat& n1, const BigFloat& n2) { return Applied(n1, n2, &BigFloat::Mul); }
BigFloat BigFloat::Div(const BigFloat& n1, const BigFloat& n2) { return Applied(n1, n2, &BigFloat::Div); }

BigFloat& BigFloat::Add(BigFloat& res, const BigFloat& n1, const BigFloat& n2) {
  return AppliedInto(res, n1, n2, &BigFloat::Add);
}

BigFloat& BigFloat::Sub(BigFloat& res, const BigFloat& n1, const BigFloat& n2) {
  return AppliedInto(res, n1, n2, &BigFloat::Sub);
}

BigFloat& BigFloat::Mul(BigFloat& res, const BigFloat& n1, const BigFloat& n2) {
  return AppliedInto(res, n1, n2, &BigFloat::Mul);
}

BigFloat& BigFloat::Div(BigFloat& res, const BigFloat& n1, const BigFloat& n2) {
  return AppliedInto(res, n1, n2, &BigFloat::Div);
}

}  // namespace gh
