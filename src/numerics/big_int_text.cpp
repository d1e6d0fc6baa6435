// Big integers to and from text in bases 2 to 16.
#include <algorithm>
#include <stdexcept>

#include "numerics/big_int.h"
#include "numerics/text_trim.h"
#include "numerics/word_math.h"

namespace gh {

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Every digit of the table counts, also one at or above the base; anything else is passed over, and a full stop
// ends the number. A minus sign as the first character, after leading blanks, makes it negative.
void BigInt::FromStringInt(std::string_view init, int numberBase) {
  const std::string_view text = TrimText(init);
  Zero();
  sign = false;
  for (const char c : text) {
    if (c == '.') break;
    const size_t digit = kDigits.find(Upper(c));
    if (digit == std::string_view::npos) continue;
    MulInternal(static_cast<uint32_t>(numberBase));
    word_math::Carry(digitArray, 0, static_cast<uint32_t>(digit));
  }
  sign = !text.empty() && text.front() == '-';
}

std::string BigInt::ToString(int numberBase) const {
  if (numberBase < 2 || numberBase > 16) throw std::invalid_argument("a number base must lie between 2 and 16");
  if (IsZero()) return "0";
  // Peel off as many digits as fit in one word per division.
  const auto base = static_cast<uint32_t>(numberBase);
  uint32_t chunk = base;
  int chunkDigits = 1;
  while (uint64_t{chunk} * base <= 0xFFFFFFFFu) {
    chunk *= base;
    ++chunkDigits;
  }
  BigInt rest(*this);
  std::string reversed;
  int written = 0;
  while (!rest.IsZero()) {
    uint32_t part = rest.DivInternal(chunk);
    const bool last = rest.IsZero();
    for (int i = 0; i < chunkDigits && !(last && part == 0); ++i) {
      if (numberBase != 10 && written > 0 && written % 8 == 0) reversed.push_back(' ');
      reversed.push_back(kDigits[part % base]);
      part /= base;
      ++written;
    }
  }
  if (sign) reversed.push_back('-');
  std::reverse(reversed.begin(), reversed.end());
  return reversed;
}

}  // namespace gh
