// Long division of big integers: quotient, remainder and the mantissa division of the float layer.
#include <algorithm>
#include <stdexcept>

#include "numerics/big_int.h"
#include "numerics/word_math.h"

namespace gh {

namespace wm = word_math;

namespace {

// Schoolbook division of magnitudes, one quotient word at a time. The divisor is shifted until its top bit is set;
// then the estimate from the window's two top words over the divisor's top word is at most two too large, and each
// excess is taken back by adding the divisor once more. `u` becomes the remainder; the quotient has u's length.
std::vector<uint32_t> LongDivide(std::vector<uint32_t>& u, wm::ConstWords divisor) {
  const int top = wm::TopIndex(divisor);
  const auto b = static_cast<size_t>(top);
  const int shift = 31 - BigInt::GetMSB(divisor[b]);
  std::vector<uint32_t> v(divisor.begin(), divisor.begin() + top + 1);
  wm::ShiftLeft(v, shift);

  const size_t length = u.size();
  u.resize(length + 2, 0);
  wm::ShiftLeft(u, shift);
  std::vector<uint32_t> quotient(length + 1, 0);
  const int highest = wm::TopIndex(u);
  for (int step = highest - top; step >= 0; --step) {
    const auto j = static_cast<size_t>(step);
    const wm::Words window = wm::Words(u).subspan(j, b + 2);
    const uint64_t head = (uint64_t{window[b + 1]} << 32) | window[b];
    uint64_t estimate = head / v[b];
    if (estimate > 0xFFFFFFFFu) estimate = 0xFFFFFFFFu;
    const uint32_t borrow = wm::MulSub(window.first(b + 1), v, static_cast<uint32_t>(estimate));
    bool negative = borrow > window[b + 1];
    window[b + 1] -= borrow;
    while (negative) {
      --estimate;
      negative = wm::Add(window, v) == 0;
    }
    quotient[j] = static_cast<uint32_t>(estimate);
  }
  wm::ShiftRight(u, shift);
  u.resize(length);
  quotient.resize(length);
  return quotient;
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
  const size_t length = Length();
  std::vector<uint32_t> dividend(2 * length + 1, 0);
  std::copy(digitArray.begin(), digitArray.end(), dividend.begin() + static_cast<std::ptrdiff_t>(length));
  std::vector<uint32_t> quotient = LongDivide(dividend, d.digitArray);
  int result = 1;
  if (quotient[length] != 0) {
    wm::ShiftRight(wm::Words(quotient).first(length + 1), 1);
    result = 0;
  }
  std::copy_n(quotient.begin(), length, digitArray.begin());
  sign = sign != d.sign;
  return result;
}

}  // namespace gh
