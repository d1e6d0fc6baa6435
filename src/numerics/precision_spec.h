// How wide a number is: a count of digits in a chosen base, turned into a count of bits.
#pragma once

#include <cstdint>

namespace gh {

struct PrecisionSpec {
  enum class BaseType : int32_t { BIN = 0, OCT = 1, DEC = 2, HEX = 3, BYTES = 4, WORDS = 5, DWORDS = 6, QWORDS = 7 };

  constexpr PrecisionSpec(int32_t precision, BaseType base) : prec(precision), nB(base) {}
  // A bare count is a count of bits.
  constexpr explicit PrecisionSpec(int32_t bits) : prec(bits), nB(BaseType::BIN) {}

  // An unknown base counts decimal digits. A count too large for 32 bits wraps like the rest of the arithmetic.
  int32_t NumBits() const;
  int32_t Precision() const { return prec; }
  BaseType NumberBaseType() const { return nB; }
  int32_t NumberBase() const { return static_cast<int32_t>(nB); }

  // Two precisions are the same when they give the same number of bits, whatever their bases.
  bool Equals(const PrecisionSpec& other) const { return NumBits() == other.NumBits(); }
  friend bool operator==(const PrecisionSpec& a, const PrecisionSpec& b) { return a.Equals(b); }
  // Derived from the bit count alone, so that equal precisions hash alike.
  int32_t GetHashCode() const;

  int32_t prec;
  BaseType nB;
};

}  // namespace gh
