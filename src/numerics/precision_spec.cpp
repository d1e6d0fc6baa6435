/*
 * Converts a digit count to bits by the width of its base, and builds the hash on that result.
 */
#include "numerics/precision_spec.h"

#include <cmath>

namespace gh {

int32_t PrecisionSpec::NumBits() const {
  const int64_t count = prec;
  int64_t bits = 0;
  switch (nB) {
    case BaseType::BIN:
      bits = count;
      break;
    case BaseType::OCT:
      bits = 3 * count;
      break;
    case BaseType::HEX:
      bits = 4 * count;
      break;
    case BaseType::BYTES:
      bits = 8 * count;
      break;
    case BaseType::WORDS:
      bits = 16 * count;
      break;
    case BaseType::DWORDS:
      bits = 32 * count;
      break;
    case BaseType::QWORDS:
      bits = 64 * count;
      break;
    default:
      // Decimal digits round up to whole bits: 10 digits give 33.22, hence 34.
      bits = static_cast<int64_t>(std::ceil(static_cast<double>(count) * 3.322));
      break;
  }
  return static_cast<int32_t>(static_cast<uint32_t>(bits));
}

int32_t PrecisionSpec::GetHashCode() const {
  const uint32_t bits = static_cast<uint32_t>(NumBits());
  // Unsigned arithmetic, so a large square wraps instead of overflowing a signed integer.
  return static_cast<int32_t>(bits * bits + bits);
}

}  // namespace gh
