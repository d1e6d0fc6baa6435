// Sums, products and powers of big integers.
#include <algorithm>
#include <stdexcept>

#include "numerics/big_int.h"
#include "numerics/word_math.h"

namespace gh {

namespace wm = word_math;

uint32_t BigInt::Add(const BigInt& n2) { return AddSigned(n2, n2.sign); }

uint32_t BigInt::Sub(const BigInt& n2) { return AddSigned(n2, !n2.sign); }

uint32_t BigInt::AddSigned(const BigInt& n2, bool n2Negative) {
  std::optional<BigInt> holder;
  const BigInt& b = Matched(n2, holder);
  if (sign == n2Negative) return wm::Add(digitArray, b.digitArray);
  if (wm::Compare(digitArray, b.digitArray) >= 0) {
    wm::Sub(digitArray, b.digitArray);
    return 0;
  }
  // The operand is larger: subtract the other way round and take its sign.
  workingSet = digitArray;
  digitArray = b.digitArray;
  wm::Sub(digitArray, workingSet);
  sign = !sign;
  return 0;
}

namespace {

// acc (zeroed, its length L) = a * b modulo 2^(32L), skipping zero words of b and the zero top of a.
void MultiplyLow(wm::Words acc, wm::ConstWords a, wm::ConstWords b) {
  const int topA = wm::TopIndex(a);
  if (topA < 0) return;
  const size_t length = acc.size();
  for (size_t j = 0; j < b.size() && j < length; ++j) {
    if (b[j] == 0) continue;
    const size_t count = std::min(static_cast<size_t>(topA) + 1, length - j);
    const uint32_t carry = wm::MulAdd(acc.subspan(j, count), a.first(count), b[j]);
    wm::Carry(acc, j + count, carry);
  }
}

// acc (zeroed, its length L) = the upper L words of a * b, leaving out the partial products that fall wholly in
// the lower half and the carries out of it: a product whose high half lands in word L contributes only that half.
void MultiplyHigh(wm::Words acc, wm::ConstWords a, wm::ConstWords b) {
  const int topA = wm::TopIndex(a);
  if (topA < 0) return;
  const size_t length = acc.size();
  for (size_t j = 0; j < b.size() && j < length; ++j) {
    if (b[j] == 0 || j + static_cast<size_t>(topA) < length - 1) continue;
    const size_t first = length - 1 - j;
    const uint32_t firstHigh = wm::High(uint64_t{a[first]} * b[j]);
    const size_t count = static_cast<size_t>(topA) - first;
    const uint32_t carry = wm::MulAdd(acc.first(count), a.subspan(first + 1, count), b[j]);
    wm::Carry(acc, count, carry);
    wm::Carry(acc, 0, firstHigh);
  }
}

}  // namespace

void BigInt::Mul(const BigInt& n2) {
  if (IsZero()) return;
  std::optional<BigInt> holder;
  const BigInt& b = Matched(n2, holder);
  workingSet = digitArray;
  Zero();
  MultiplyLow(digitArray, workingSet, b.digitArray);
  sign = sign != b.sign;
}

void BigInt::Square() {
  workingSet = digitArray;
  Zero();
  MultiplyLow(digitArray, workingSet, workingSet);
  sign = false;
}

void BigInt::MulHi(const BigInt& n2) {
  if (IsZero()) return;
  std::optional<BigInt> holder;
  const BigInt& b = Matched(n2, holder);
  workingSet = digitArray;
  Zero();
  MultiplyHigh(digitArray, workingSet, b.digitArray);
  sign = sign != b.sign;
}

void BigInt::SquareHiFast(BigInt& scratch) {
  std::vector<uint32_t>& copy = &scratch != this && scratch.Length() >= Length() ? scratch.digitArray : workingSet;
  std::copy(digitArray.begin(), digitArray.end(), copy.begin());
  Zero();
  const wm::ConstWords operand = wm::ConstWords(copy).first(Length());
  MultiplyHigh(digitArray, operand, operand);
  sign = false;
}

void BigInt::MulInternal(uint32_t factor) {
  const int top = wm::TopIndex(digitArray);
  uint32_t carry = 0;
  for (size_t i = 0; i <= static_cast<size_t>(top) && top >= 0; ++i) {
    const uint64_t t = uint64_t{digitArray[i]} * factor + carry;
    digitArray[i] = wm::Low(t);
    carry = wm::High(t);
  }
  if (static_cast<size_t>(top) + 1 < Length()) digitArray[static_cast<size_t>(top) + 1] = carry;
}

uint32_t BigInt::DivInternal(uint32_t divisor) {
  if (divisor == 0) throw std::domain_error("division by zero");
  uint64_t remainder = 0;
  for (size_t i = Length(); i-- > 0;) {
    const uint64_t part = (remainder << 32) | digitArray[i];
    digitArray[i] = static_cast<uint32_t>(part / divisor);
    remainder = part % divisor;
  }
  return static_cast<uint32_t>(remainder);
}

void BigInt::IncrementMagnitude() { wm::Carry(digitArray, 0, 1); }

void BigInt::DecrementMagnitude() { wm::Borrow(digitArray, 0, 1); }

// A step of one across zero lands on one of the other sign, as Add and Sub would have it.
void BigInt::Increment() {
  if (!sign) {
    IncrementMagnitude();
  } else if (IsZero()) {
    digitArray[0] = 1;
    sign = false;
  } else {
    DecrementMagnitude();
  }
}

void BigInt::Decrement() {
  if (sign) {
    IncrementMagnitude();
  } else if (IsZero()) {
    digitArray[0] = 1;
    sign = true;
  } else {
    DecrementMagnitude();
  }
}

void BigInt::Factorial() {
  if (sign) return;
  const int32_t k = std::min(static_cast<int32_t>(digitArray[0]), 65536);
  Zero();
  digitArray[0] = 1;
  // Two factors at a time: up to 65536 their product still fits a word.
  for (int64_t i = 2; i <= k && !IsZero(); i += 2) {
    MulInternal(static_cast<uint32_t>(i + 1 <= k ? i * (i + 1) : i));
  }
}

void BigInt::Power(const BigInt& power) {
  if (power.sign || power.IsZero()) {
    Zero();
    digitArray[0] = 1;
    sign = false;
    return;
  }
  BigInt remaining(power);
  remaining.Decrement();
  BigInt square(*this);
  while (!remaining.IsZero()) {
    if ((remaining.digitArray[0] & 1u) != 0) Mul(square);
    square.Square();
    remaining.RSH(1);
  }
}

}  // namespace gh
