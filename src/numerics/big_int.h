// A fixed-width signed integer, held as a sign and a magnitude in 32-bit words, least significant word first.
//
// The width is set when the number is made (PrecisionSpec) and never grows: magnitudes wrap modulo 2^(32 * words),
// products keep the words that fit, and bit operations work on the magnitude. Division truncates toward zero and a
// remainder takes the dividend's sign. An operand of another width is cut or zero-extended to this number's width
// for the operation; an operand may be the number itself. Zero may carry either sign and compares equal either way.
//
// Errors (all thrown): a precision below one bit and a text base outside 2 to 16 are std::invalid_argument; a zero
// divisor in Div, Mod and the one-word divisions is std::domain_error. DivAndShift answers -1 for a zero divisor.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numerics/precision_spec.h"

namespace gh {

class BigInt {
 public:
  explicit BigInt(PrecisionSpec precision);
  BigInt(uint32_t input, PrecisionSpec precision);
  BigInt(int32_t input, PrecisionSpec precision);
  BigInt(uint64_t input, PrecisionSpec precision);
  BigInt(int64_t input, PrecisionSpec precision);
  // Read in base 10, at a precision wide enough for every digit of the text.
  explicit BigInt(std::string_view init);
  BigInt(std::string_view init, PrecisionSpec precision, int numberBase = 10);
  BigInt(const BigInt& input) = default;
  // Keeps the low words that fit the new precision, and the sign.
  BigInt(const BigInt& input, PrecisionSpec precision);
  // The input's length, sign and precision; zero words when only the length is wanted. `precision` is not read.
  BigInt(const BigInt& inputToCopy, PrecisionSpec precision, bool bCopyLengthOnly);
  BigInt(BigInt&&) noexcept = default;
  BigInt& operator=(const BigInt&) = default;
  BigInt& operator=(BigInt&&) noexcept = default;

  bool Sign() const { return sign; }
  void SetSign(bool negative) { sign = negative; }
  PrecisionSpec Precision() const { return pres; }
  static BigInt CastToPrecision(const BigInt& input, PrecisionSpec precision);

  // In place. Add and Sub answer the carry out of the top word when they add magnitudes, else 0.
  uint32_t Add(const BigInt& n2);
  uint32_t Sub(const BigInt& n2);
  void Mul(const BigInt& n2);
  void Square();
  // The upper half of the double-width product, without the partial products that lie wholly in the lower half:
  // it can fall short of the exact upper half by a few units in its last word.
  void MulHi(const BigInt& n2);
  // The upper half of the square as MulHi does it, using `scratch`'s words as working space. The sign is cleared.
  void SquareHiFast(BigInt& scratch);
  void Div(const BigInt& divisor);
  // For mantissas with their top bits set: self becomes (self * 2^width) / divisor, shifted right one bit when
  // that needs one more word. Answers 1 without the shift, 0 with it, and -1 (self unchanged) for a zero divisor.
  int DivAndShift(const BigInt& divisor);
  void Mod(const BigInt& divisor);
  void LSH(int shift);
  void RSH(int shift);
  void Negate() { sign = !sign; }
  void Increment();
  void Decrement();
  // k! for the lowest word read as a signed number k, capped at 65536; a negative number stays as it is.
  void Factorial();
  // A zero or negative power gives 1.
  void Power(const BigInt& power);
  void Complement();
  void And(const BigInt& n2);
  void Or(const BigInt& n2);
  void Xor(const BigInt& n2);
  void Zero();
  void ZeroBits(int bits);
  void ZeroBitsHigh(int bits);
  void SetBit(int bit);
  void ClearBit(int bit);
  // Bit 0 is the top bit of the top word.
  uint32_t GetBitFromTop(int bit) const;
  uint32_t GetTopBit() const;
  bool IsTopBitOnlyBit() const;
  void SetHighDigit(uint32_t digit);
  void SetHighDigits(int64_t digits);
  int Normalise();
  bool Round(int bits);
  void Assign(const BigInt& source);
  // Takes the source's top words into its own top words, rounding half up on the first word left out, and clears
  // the rest. Answers true when the rounding carried out of the top (the magnitude is then 0x80000000 0 ... 0).
  bool AssignHigh(const BigInt& source);
  void SetNumDigits(int digits);
  void Pad();
  void Extend();

  bool IsZero() const;
  bool LessThan(const BigInt& n2) const;
  bool GreaterThan(const BigInt& n2) const;
  bool Equals(const BigInt& n2) const;
  int32_t GetHashCode() const;
  static int GetMSB(uint32_t value);
  static int GetMSB(uint64_t value);
  static int GetMSB(const BigInt& value);

  // Static forms leave their operands alone; the narrower operand is first widened to the other's precision.
  static BigInt Add(const BigInt& a, const BigInt& b);
  static BigInt Sub(const BigInt& a, const BigInt& b);
  static BigInt Mul(const BigInt& a, const BigInt& b);
  static BigInt Div(const BigInt& a, const BigInt& b);
  static BigInt Mod(const BigInt& a, const BigInt& b);
  static BigInt And(const BigInt& a, const BigInt& b);
  static BigInt Or(const BigInt& a, const BigInt& b);
  static BigInt Xor(const BigInt& a, const BigInt& b);
  static BigInt Mul(const BigInt& a, uint32_t b);
  static BigInt Div(const BigInt& a, uint32_t b);
  static void DivMod(const BigInt& a, uint32_t b, BigInt& div, BigInt& mod);
  static bool LessThan(const BigInt& a, const BigInt& b);
  static bool GreaterThan(const BigInt& a, const BigInt& b);
  static bool Equals(const BigInt& a, const BigInt& b);
  // dest = a + b (or a - b) in dest's own words; a dest narrower than a first takes a's precision and length.
  static void AddFast(BigInt& dest, const BigInt& a, const BigInt& b);
  static void SubFast(BigInt& dest, const BigInt& a, const BigInt& b);

  // Digits of "0123456789ABCDEF"; outside base 10 they stand in blank-separated groups of eight from the right.
  std::string ToString() const { return ToString(10); }
  std::string ToString(int numberBase) const;

  explicit operator int32_t() const;
  explicit operator uint32_t() const;
  explicit operator int64_t() const;
  explicit operator uint64_t() const;
  explicit operator std::string() const { return ToString(); }

  friend BigInt operator+(const BigInt& a, const BigInt& b) { return Add(a, b); }
  friend BigInt operator-(const BigInt& a, const BigInt& b) { return Sub(a, b); }
  friend BigInt operator*(const BigInt& a, const BigInt& b) { return Mul(a, b); }
  friend BigInt operator/(const BigInt& a, const BigInt& b) { return Div(a, b); }
  friend BigInt operator%(const BigInt& a, const BigInt& b) { return Mod(a, b); }
  friend BigInt operator&(const BigInt& a, const BigInt& b) { return And(a, b); }
  friend BigInt operator|(const BigInt& a, const BigInt& b) { return Or(a, b); }
  friend BigInt operator^(const BigInt& a, const BigInt& b) { return Xor(a, b); }
  friend BigInt operator<<(const BigInt& a, int shift);
  friend BigInt operator>>(const BigInt& a, int shift);
  friend bool operator<(const BigInt& a, const BigInt& b) { return LessThan(a, b); }
  friend bool operator>(const BigInt& a, const BigInt& b) { return GreaterThan(a, b); }
  friend bool operator<=(const BigInt& a, const BigInt& b) { return !GreaterThan(a, b); }
  friend bool operator>=(const BigInt& a, const BigInt& b) { return !LessThan(a, b); }
  friend bool operator==(const BigInt& a, const BigInt& b) { return Equals(a, b); }
  BigInt& operator++() {
    Increment();
    return *this;
  }
  BigInt& operator--() {
    Decrement();
    return *this;
  }

 private:
  friend class BigFloat;

  size_t Length() const { return digitArray.size(); }
  // The operand at this number's length; a copy when it is this number itself or of another length.
  const BigInt& Matched(const BigInt& n2, std::optional<BigInt>& holder) const;
  uint32_t AddSigned(const BigInt& n2, bool n2Negative);
  void MulInternal(uint32_t factor);
  uint32_t DivInternal(uint32_t divisor);
  void IncrementMagnitude();
  void DecrementMagnitude();
  void FromStringInt(std::string_view init, int numberBase);
  // Quotient (self) or remainder (self) of the magnitudes, by long division.
  void DivideMagnitudes(const BigInt& divisor, bool keepRemainder);
  static BigInt WiderOf(const BigInt& a, const BigInt& b);
  // The static form of an in-place operation.
  template <typename Result>
  static BigInt Applied(const BigInt& a, const BigInt& b, Result (BigInt::*operation)(const BigInt&));
  static void IntoDest(BigInt& dest, const BigInt& a, const BigInt& b, uint32_t (BigInt::*operation)(const BigInt&));

  PrecisionSpec pres;
  bool sign = false;
  std::vector<uint32_t> digitArray;
  // Scratch words of the same length; they hold nothing between operations.
  std::vector<uint32_t> workingSet;
};

}  // namespace gh
