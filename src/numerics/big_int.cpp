/*
 * Builds sign-and-magnitude integers, edits their bits and words, and compares and converts them.
 * In-place binary operations first pass their operand through Matched, which hands back words of
 * the same length, so the word loops need no bounds tests. The two-number static forms work on a
 * copy from WiderOf, so Matched can then extend b but never cut it; AddFast and SubFast go through
 * IntoDest and reuse the destination's words instead. digitArray and workingSet are always resized
 * together, because the arithmetic copies one into the other.
 */
#include "numerics/big_int.h"

#include <algorithm>
#include <stdexcept>

#include "numerics/word_math.h"

namespace gh {

namespace wm = word_math;

namespace {

// Rounds bits up to whole words: 32 bits give (31 >> 5) + 1 = 1 word, 33 give 2. Rejecting less
// than one bit guarantees that digitArray[0] and back() exist after construction.
size_t WordCount(PrecisionSpec precision) {
  const int32_t bits = precision.NumBits();
  if (bits < 1) throw std::invalid_argument("a big integer needs a precision of at least one bit");
  return static_cast<size_t>(((bits - 1) >> 5) + 1);
}

// Negates in unsigned arithmetic, so INT64_MIN yields 2^63 instead of overflowing.
uint64_t Magnitude(int64_t value) { return value < 0 ? 0 - static_cast<uint64_t>(value) : uint64_t(value); }

}  // namespace

BigInt::BigInt(PrecisionSpec precision)
    : pres(precision), digitArray(WordCount(precision), 0), workingSet(digitArray.size(), 0) {}

BigInt::BigInt(uint32_t input, PrecisionSpec precision) : BigInt(precision) { digitArray[0] = input; }

BigInt::BigInt(int32_t input, PrecisionSpec precision) : BigInt(precision) {
  sign = input < 0;
  digitArray[0] = static_cast<uint32_t>(Magnitude(input));
}

BigInt::BigInt(uint64_t input, PrecisionSpec precision) : BigInt(precision) {
  digitArray[0] = wm::Low(input);
  // A one-word number keeps just the low half of the input.
  if (Length() >= 2) digitArray[1] = wm::High(input);
}

BigInt::BigInt(int64_t input, PrecisionSpec precision) : BigInt(Magnitude(input), precision) { sign = input < 0; }

// The text length, including any sign or blank, stands in for the number of decimal digits. The
// floor of one keeps an empty text from asking for a precision of zero digits.
BigInt::BigInt(std::string_view init)
    : BigInt(PrecisionSpec(std::max<int32_t>(1, static_cast<int32_t>(init.size())), PrecisionSpec::BaseType::DEC)) {
  FromStringInt(init, 10);
}

BigInt::BigInt(std::string_view init, PrecisionSpec precision, int numberBase) : BigInt(precision) {
  if (numberBase < 2 || numberBase > 16) throw std::invalid_argument("a number base must lie between 2 and 16");
  FromStringInt(init, numberBase);
}

BigInt::BigInt(const BigInt& input, PrecisionSpec precision) : BigInt(precision) {
  sign = input.sign;
  std::copy_n(input.digitArray.begin(), std::min(Length(), input.Length()), digitArray.begin());
}

BigInt::BigInt(const BigInt& inputToCopy, PrecisionSpec, bool bCopyLengthOnly)
    : pres(inputToCopy.pres),
      sign(inputToCopy.sign),
      digitArray(inputToCopy.Length(), 0),
      workingSet(inputToCopy.Length(), 0) {
  if (!bCopyLengthOnly) digitArray = inputToCopy.digitArray;
}

BigInt BigInt::CastToPrecision(const BigInt& input, PrecisionSpec precision) {
  if (input.pres == precision) return input;
  return BigInt(input, precision);
}

// The result may refer to holder, so holder must outlive it. Passing the number itself forces a
// copy, since the caller overwrites its own words while still reading the operand.
const BigInt& BigInt::Matched(const BigInt& n2, std::optional<BigInt>& holder) const {
  if (&n2 != this && n2.Length() == Length()) return n2;
  holder.emplace(n2, n2.pres, true);
  holder->SetNumDigits(static_cast<int>(Length()));
  std::copy_n(n2.digitArray.begin(), std::min(Length(), n2.Length()), holder->digitArray.begin());
  return *holder;
}

// Returns a copy of a, sign included, with at least b's length. At equal lengths a's precision is
// kept, even if b's differs.
BigInt BigInt::WiderOf(const BigInt& a, const BigInt& b) {
  if (a.Length() >= b.Length()) return a;
  BigInt wide(a, b.pres, true);
  // The length-only constructor ignores its precision argument and takes a's, so b's must be set
  // here.
  wide.pres = b.pres;
  wide.SetNumDigits(static_cast<int>(b.Length()));
  std::copy(a.digitArray.begin(), a.digitArray.end(), wide.digitArray.begin());
  return wide;
}

// ---- Bits and words

void BigInt::LSH(int shift) { wm::ShiftLeft(digitArray, shift); }

void BigInt::RSH(int shift) { wm::ShiftRight(digitArray, shift); }

// Flips the magnitude within its full width and leaves the sign alone.
void BigInt::Complement() {
  for (auto& w : digitArray) w = ~w;
}

// The sign goes through the same logical operation as the bits, here and in Or and Xor. This is
// not two's complement: -6 And 3 gives +2, Or gives -7 and Xor gives -5.
void BigInt::And(const BigInt& n2) {
  std::optional<BigInt> holder;
  const BigInt& b = Matched(n2, holder);
  for (size_t i = 0; i < Length(); ++i) digitArray[i] &= b.digitArray[i];
  sign = sign && b.sign;
}

void BigInt::Or(const BigInt& n2) {
  std::optional<BigInt> holder;
  const BigInt& b = Matched(n2, holder);
  for (size_t i = 0; i < Length(); ++i) digitArray[i] |= b.digitArray[i];
  sign = sign || b.sign;
}

void BigInt::Xor(const BigInt& n2) {
  std::optional<BigInt> holder;
  const BigInt& b = Matched(n2, holder);
  for (size_t i = 0; i < Length(); ++i) digitArray[i] ^= b.digitArray[i];
  sign = sign != b.sign;
}

void BigInt::Zero() { std::fill(digitArray.begin(), digitArray.end(), 0); }

// Clears the lowest bits. For 40, word 0 is zeroed and word 1 loses its low 8 bits. A count beyond
// the width clears everything.
void BigInt::ZeroBits(int bits) {
  if (bits <= 0) return;
  const size_t whole = std::min(Length(), static_cast<size_t>(bits / 32));
  std::fill_n(digitArray.begin(), whole, 0);
  if (whole < Length() && bits % 32 != 0) digitArray[whole] &= ~((1u << (bits % 32)) - 1);
}

void BigInt::ZeroBitsHigh(int bits) {
  if (bits < 1) return;
  const int width = static_cast<int>(32 * Length());
  if (bits >= width) {
    Zero();
    return;
  }
  // Counts the low bits that survive. With two words and bits = 40, keep is 24: word 1 is zeroed
  // and word 0 is masked with 0xFFFFFF. When keep is a multiple of 32, the word at keep / 32 goes
  // entirely.
  const int keep = width - bits;
  for (size_t i = static_cast<size_t>(keep / 32) + 1; i < Length(); ++i) digitArray[i] = 0;
  if (keep % 32 != 0) {
    digitArray[keep / 32] &= (1u << (keep % 32)) - 1;
  } else {
    digitArray[keep / 32] = 0;
  }
}

void BigInt::SetBit(int bit) {
  if (bit < 0 || static_cast<size_t>(bit) >= 32 * Length()) return;
  digitArray[bit / 32] |= 1u << (bit % 32);
}

void BigInt::ClearBit(int bit) {
  if (bit < 0 || static_cast<size_t>(bit) >= 32 * Length()) return;
  digitArray[bit / 32] &= ~(1u << (bit % 32));
}

uint32_t BigInt::GetBitFromTop(int bit) const {
  if (bit < 0 || static_cast<size_t>(bit) >= 32 * Length()) return 0;
  const size_t word = Length() - 1 - static_cast<size_t>(bit / 32);
  return (digitArray[word] >> (31 - bit % 32)) & 1u;
}

uint32_t BigInt::GetTopBit() const { return digitArray.back() >> 31; }

bool BigInt::IsTopBitOnlyBit() const {
  return digitArray.back() == 0x80000000u && wm::AllZero(wm::ConstWords(digitArray).first(Length() - 1));
}

void BigInt::SetHighDigit(uint32_t digit) { digitArray.back() = digit; }

// A one-word number receives the high half alone.
void BigInt::SetHighDigits(int64_t digits) {
  const auto value = static_cast<uint64_t>(digits);
  digitArray.back() = wm::High(value);
  if (Length() >= 2) digitArray[Length() - 2] = wm::Low(value);
}

// Shifts the highest set bit up to the top of the width and returns the distance. Zero also
// returns 0, so callers that must tell it from an already normalised value need IsZero.
int BigInt::Normalise() {
  const int msb = GetMSB(*this);
  if (msb < 0) return 0;
  const int shift = static_cast<int>(32 * Length()) - 1 - msb;
  LSH(shift);
  return shift;
}

// Clears the low bits of word 0, rounding half up on the highest bit dropped. With bits = 4, 0x17
// becomes 0x10 and 0x18 becomes 0x20. Returns true when the rounding carried out of the top word.
bool BigInt::Round(int bits) {
  if (bits <= 0 || bits >= 32) return false;
  const bool roundUp = ((digitArray[0] >> (bits - 1)) & 1u) != 0;
  digitArray[0] &= ~((1u << bits) - 1);
  if (!roundUp) return false;
  const uint32_t carry = wm::Carry(digitArray, 0, 1u << bits);
  // A carry out of the top leaves all words zero, so the top bit is put back. For a mantissa whose
  // top bit is still set this changes nothing.
  digitArray.back() |= 0x80000000u;
  return carry != 0;
}

void BigInt::Assign(const BigInt& source) {
  if (&source == this) return;
  sign = source.sign;
  const size_t n = std::min(Length(), source.Length());
  std::copy_n(source.digitArray.begin(), n, digitArray.begin());
  std::fill(digitArray.begin() + static_cast<std::ptrdiff_t>(n), digitArray.end(), 0);
}

bool BigInt::AssignHigh(const BigInt& source) {
  if (&source == this) return false;
  sign = source.sign;
  const size_t n = std::min(Length(), source.Length());
  // At most one of these two offsets is nonzero: mine counts low words to clear in a longer
  // target, theirs counts low source words dropped by a shorter one.
  const size_t mine = Length() - n;
  const size_t theirs = source.Length() - n;
  std::fill_n(digitArray.begin(), mine, 0);
  std::copy_n(source.digitArray.begin() + static_cast<std::ptrdiff_t>(theirs), n,
              digitArray.begin() + static_cast<std::ptrdiff_t>(mine));
  if (theirs == 0 || (source.digitArray[theirs - 1] & 0x80000000u) == 0) return false;
  if (wm::Carry(digitArray, 0, 1) == 0) return false;
  // Carrying out means every word was 0xFFFFFFFF and is now zero. The stored value is half the
  // true 2^width, which the true result tells the caller to make up for.
  digitArray.back() = 0x80000000u;
  return true;
}

void BigInt::SetNumDigits(int digits) {
  const auto n = static_cast<size_t>(std::max(digits, 0));
  digitArray.resize(n, 0);
  workingSet.resize(n, 0);
}

// Adds the new words at the bottom, which multiplies the magnitude by 2^(32n); Extend adds them at
// the top and keeps the value. Neither changes pres.
void BigInt::Pad() {
  const size_t n = Length();
  digitArray.insert(digitArray.begin(), n, 0);
  workingSet.resize(2 * n, 0);
}

void BigInt::Extend() { SetNumDigits(static_cast<int>(2 * Length())); }

// ---- Queries

bool BigInt::IsZero() const { return wm::AllZero(digitArray); }

bool BigInt::LessThan(const BigInt& n2) const {
  std::optional<BigInt> holder;
  const BigInt& b = Matched(n2, holder);
  // Must come before the sign test, or negative zero would count as less than positive zero.
  if (IsZero() && b.IsZero()) return false;
  if (sign != b.sign) return sign;
  const int order = wm::Compare(digitArray, b.digitArray);
  // For two negatives the larger magnitude is the smaller number.
  return sign ? order > 0 : order < 0;
}

bool BigInt::GreaterThan(const BigInt& n2) const {
  std::optional<BigInt> holder;
  const BigInt& b = Matched(n2, holder);
  if (IsZero() && b.IsZero()) return false;
  if (sign != b.sign) return !sign;
  const int order = wm::Compare(digitArray, b.digitArray);
  return sign ? order < 0 : order > 0;
}

bool BigInt::Equals(const BigInt& n2) const {
  std::optional<BigInt> holder;
  const BigInt& b = Matched(n2, holder);
  if (IsZero() && b.IsZero()) return true;
  return sign == b.sign && digitArray == b.digitArray;
}

// Leaves out the sign and the upper words, so numbers that compare equal hash alike whatever their
// width or zero sign.
int32_t BigInt::GetHashCode() const { return static_cast<int32_t>(digitArray[0]); }

int BigInt::GetMSB(uint32_t value) {
  if (value == 0) return -1;
  int msb = 0;
  // Binary search by halves. For 0x50000, half = 16 leaves 5 and half = 2 leaves 1, giving 16 + 2
  // = 18.
  for (int half = 16; half > 0; half /= 2) {
    if ((value >> half) != 0) {
      value >>= half;
      msb += half;
    }
  }
  return msb;
}

int BigInt::GetMSB(uint64_t value) {
  return wm::High(value) != 0 ? 32 + GetMSB(wm::High(value)) : GetMSB(wm::Low(value));
}

int BigInt::GetMSB(const BigInt& value) {
  const int top = wm::TopIndex(value.digitArray);
  return top < 0 ? -1 : 32 * top + GetMSB(value.digitArray[static_cast<size_t>(top)]);
}

// ---- Static forms

template <typename Result>
BigInt BigInt::Applied(const BigInt& a, const BigInt& b, Result (BigInt::*operation)(const BigInt&)) {
  BigInt result = WiderOf(a, b);
  (result.*operation)(b);
  return result;
}

BigInt BigInt::Add(const BigInt& a, const BigInt& b) { return Applied(a, b, &BigInt::Add); }

BigInt BigInt::Sub(const BigInt& a, const BigInt& b) { return Applied(a, b, &BigInt::Sub); }

BigInt BigInt::Mul(const BigInt& a, const BigInt& b) { return Applied(a, b, &BigInt::Mul); }

BigInt BigInt::Div(const BigInt& a, const BigInt& b) { return Applied(a, b, &BigInt::Div); }

BigInt BigInt::Mod(const BigInt& a, const BigInt& b) { return Applied(a, b, &BigInt::Mod); }

BigInt BigInt::And(const BigInt& a, const BigInt& b) { return Applied(a, b, &BigInt::And); }

BigInt BigInt::Or(const BigInt& a, const BigInt& b) { return Applied(a, b, &BigInt::Or); }

BigInt BigInt::Xor(const BigInt& a, const BigInt& b) { return Applied(a, b, &BigInt::Xor); }

BigInt BigInt::Mul(const BigInt& a, uint32_t b) {
  BigInt result(a);
  result.MulInternal(b);
  return result;
}

BigInt BigInt::Div(const BigInt& a, uint32_t b) {
  BigInt result(a);
  result.DivInternal(b);
  return result;
}

void BigInt::DivMod(const BigInt& a, uint32_t b, BigInt& div, BigInt& mod) {
  BigInt quotient(a);
  const uint32_t remainder = quotient.DivInternal(b);
  // Takes a's length and sign, so the remainder follows the dividend. Both results are built
  // locally before either output is written, so div or mod may be a itself.
  BigInt rest(a, a.pres, true);
  rest.digitArray[0] = remainder;
  div = std::move(quotient);
  mod = std::move(rest);
}

bool BigInt::LessThan(const BigInt& a, const BigInt& b) { return WiderOf(a, b).LessThan(b); }

bool BigInt::GreaterThan(const BigInt& a, const BigInt& b) { return WiderOf(a, b).GreaterThan(b); }

bool BigInt::Equals(const BigInt& a, const BigInt& b) { return WiderOf(a, b).Equals(b); }

void BigInt::IntoDest(BigInt& dest, const BigInt& a, const BigInt& b, uint32_t (BigInt::*operation)(const BigInt&)) {
  if (&dest == &b) {
    IntoDest(dest, a, BigInt(b), operation);  // b is overwritten first: use a copy
    return;
  }
  // Only a's length is considered: an operand b longer than dest is cut to dest's length by the
  // operation. When dest is a, Assign returns at once and the operation runs in place.
  if (dest.Length() < a.Length()) {
    dest.pres = a.pres;
    dest.SetNumDigits(static_cast<int>(a.Length()));
  }
  dest.Assign(a);
  (dest.*operation)(b);
}

void BigInt::AddFast(BigInt& dest, const BigInt& a, const BigInt& b) { IntoDest(dest, a, b, &BigInt::Add); }

void BigInt::SubFast(BigInt& dest, const BigInt& a, const BigInt& b) { IntoDest(dest, a, b, &BigInt::Sub); }

BigInt operator<<(const BigInt& a, int shift) {
  BigInt result(a);
  result.LSH(shift);
  return result;
}

BigInt operator>>(const BigInt& a, int shift) {
  BigInt result(a);
  result.RSH(shift);
  return result;
}

// ---- Conversions

BigInt::operator int32_t() const {
  const uint32_t low = digitArray[0];
  // Bit 31 is dropped rather than read as a sign, so 0xFFFFFFFF converts to 0x7FFFFFFF.
  if (!sign) return static_cast<int32_t>(low & 0x7FFFFFFFu);
  // Needs its own case: masking would turn this magnitude into 0.
  if (low == 0x80000000u) return INT32_MIN;
  return -static_cast<int32_t>(low & 0x7FFFFFFFu);
}

// Negative values go through int32_t and come out in two's complement, so -1 gives 0xFFFFFFFF.
BigInt::operator uint32_t() const { return sign ? static_cast<uint32_t>(static_cast<int32_t>(*this)) : digitArray[0]; }

BigInt::operator int64_t() const {
  // There is no second word to read here, and a full 32-bit magnitude fits int64_t without
  // masking.
  if (Length() == 1) {
    const auto low = int64_t{digitArray[0]};
    return sign ? -low : low;
  }
  const uint64_t low = (uint64_t{digitArray[1]} << 32) | digitArray[0];
  if (sign && low == 0x8000000000000000ull) return INT64_MIN;
  const auto value = static_cast<int64_t>(low & 0x7FFFFFFFFFFFFFFFull);
  return sign ? -value : value;
}

BigInt::operator uint64_t() const {
  if (sign) return static_cast<uint64_t>(static_cast<int64_t>(*this));
  if (Length() == 1) return digitArray[0];
  return (uint64_t{digitArray[1]} << 32) | digitArray[0];
}

}  // namespace gh
