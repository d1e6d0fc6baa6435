// Long division of big integers: quotient, remainder and the mantissa division of the float layer.
#include <algorithm>
#include <stdexcept>

#include "numerics/big_int.h"
#include "numerics/word_math.h"

namespace gh {

namespace wm = word_math;

namespace {

using Magnitude = std::vector<uint32_t>;

struct Division {
  Magnitude quotient, remainder;
};

Magnitude Zeros(size_t length) { return Magnitude(length, 0); }

// Long division of magnitudes whose divisor has its top bit set, both of one length.
Division Div_32(const Magnitude& u, const Magnitude& v);

// One quotient word (and a carry into the next): u's highest word is one above the divisor's.
Division Div_31(const Magnitude& u, const Magnitude& v) {
  const size_t length = u.size();
  const int a = wm::TopIndex(u), b = wm::TopIndex(v);
  if (a > b) {
    Magnitude shifted = v;
    wm::ShiftLeft(shifted, 32);
    if (wm::Compare(u, shifted) >= 0) {
      Magnitude rest = u;
      wm::Sub(rest, shifted);
      Division result = Div_32(rest, v);
      wm::Carry(result.quotient, 1, 1);
      return result;
    }
  }
  const auto top = static_cast<size_t>(a), divisorTop = static_cast<size_t>(b);
  uint64_t q = ((uint64_t{u[top]} << 32) | u[top - 1]) / v[divisorTop];
  if (q > 0xFFFFFFFFu) q = 0xFFFFFFFFu;
  Magnitude p = Zeros(length);
  wm::MulAdd(p, v, static_cast<uint32_t>(q));
  // The estimate is at most two too large for a normalised divisor.
  for (int correction = 0; correction < 2 && wm::Compare(p, u) > 0; ++correction) {
    wm::Sub(p, v);
    --q;
  }
  Division result{Zeros(length), u};
  result.quotient[0] = static_cast<uint32_t>(q);
  wm::Sub(result.remainder, p);
  return result;
}

Division Div_32(const Magnitude& u, const Magnitude& v) {
  const size_t length = u.size();
  const int d2 = wm::TopIndex(v);
  Division result{Zeros(length), u};
  Magnitude& rest = result.remainder;
  // Each pass takes the top of what is left: d2 + 2 words, one quotient word, placed k words up.
  for (;;) {
    const int d1 = wm::TopIndex(rest);
    if (d1 < d2) break;
    if (d1 == d2) {
      if (wm::Compare(rest, v) >= 0) {
        wm::Sub(rest, v);
        wm::Carry(result.quotient, 0, 1);
      }
      break;
    }
    if (d1 == d2 + 1) {
      Division last = Div_31(rest, v);
      wm::Add(result.quotient, last.quotient);
      rest = std::move(last.remainder);
      break;
    }
    const int k = d1 - d2 - 1;
    const auto low = static_cast<std::ptrdiff_t>(k);
    Magnitude head = rest;
    wm::ShiftRight(head, 32 * int64_t{k});
    Division part = Div_31(head, v);
    wm::ShiftLeft(part.remainder, 32 * int64_t{k});
    std::copy(rest.begin(), rest.begin() + low, part.remainder.begin());
    rest = std::move(part.remainder);
    wm::ShiftLeft(part.quotient, 32 * int64_t{k});
    wm::Add(result.quotient, part.quotient);
  }
  return result;
}

// Shifts both until the divisor's top bit is set, first widening both by a word when the dividend's top word would
// lose bits to that shift; answers the shift.
int MakeSafeDiv(Magnitude& u, Magnitude& v) {
  const int shift = 31 - BigInt::GetMSB(v[static_cast<size_t>(wm::TopIndex(v))]);
  if (shift > 0 && (u.back() >> (32 - shift)) != 0) {
    u.push_back(0);
    v.push_back(0);
  }
  wm::ShiftLeft(u, shift);
  wm::ShiftLeft(v, shift);
  return shift;
}

// Divides u by the divisor brought to u's length: answers the quotient, of u's length, and leaves the remainder in u.
Magnitude LongDivide(Magnitude& u, wm::ConstWords divisor) {
  const size_t length = u.size();
  Magnitude v(divisor.begin(), divisor.end());
  v.resize(length, 0);
  const int shift = MakeSafeDiv(u, v);
  Division result = Div_32(u, v);
  wm::ShiftRight(result.remainder, shift);
  u = std::move(result.remainder);
  u.resize(length);
  result.quotient.resize(length);
  return std::move(result.quotient);
}

}  // namespace

void BigInt::DivideMagnitudes(const BigInt& divisor, bool keepRemainder) {
  if (divisor.IsZero()) throw std::domain_error("division by zero");
  std::vector<uint32_t> quotient = LongDivide(digitArray, divisor.digitArray);
  if (!keepRemainder) digitArray.swap(quotient);
}

void BigInt::Div(const BigInt& divisor) {
  std::optional<BigInt> holder;
  const BigInt& d = Matched(divisor, holder);
  DivideMagnitudes(d, false);
  sign = sign != d.sign;
}

void BigInt::Mod(const BigInt& divisor) {
  std::optional<BigInt> holder;
  DivideMagnitudes(Matched(divisor, holder), true);
}

int BigInt::DivAndShift(const BigInt& divisor) {
  std::optional<BigInt> holder;
  const BigInt& d = Matched(divisor, holder);
  if (d.IsZero()) return -1;
  // The dividend is the value over 2^(32 L): the quotient is the fraction's mantissa, one bit too long when the
  // dividend's mantissa is the larger.
  const size_t length = Length();
  std::vector<uint32_t> dividend(2 * length, 0);
  std::copy(digitArray.begin(), digitArray.end(), dividend.begin() + static_cast<std::ptrdiff_t>(length));
  std::vector<uint32_t> quotient = LongDivide(dividend, d.digitArray);
  int result = 1;
  if (quotient[length] != 0) {
    wm::ShiftRight(quotient, 1);
    result = 0;
  }
  std::copy_n(quotient.begin(), length, digitArray.begin());
  sign = sign != d.sign;
  return result;
}

}  // namespace gh
