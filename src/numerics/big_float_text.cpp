// Big floats to and from decimal text.
#include <algorithm>
#include <cstdint>
#include <string>

#include "numerics/big_float.h"
#include "numerics/big_float_shared.h"
#include "numerics/text_trim.h"

namespace gh {

namespace {

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr char kSeparator = '.';
// Digits, then the two characters that may stand between groups of digits.
constexpr std::string_view kReadable = "0123456789,.";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole text as a signed 32-bit decimal number: blanks around it and one sign in front are allowed.
std::optional<int32_t> ParseInt32(std::string_view text) {
  text = TrimText(text);
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

BigFloat::BigFloat(std::string_view value, PrecisionSpec mantissaPrec) : BigFloat(mantissaPrec) {
  // "-Infinity" holds "Infinity", so it is looked for first.
  if (value.find(kNaN) != std::string_view::npos) {
    SetNaN();
    return;
  }
  if (value.find(kNegativeInfinity) != std::string_view::npos) {
    SetInfMinus();
    return;
  }
  if (value.find(kInfinity) != std::string_view::npos) {
    SetInfPlus();
    return;
  }

  const PrecisionSpec work(NumBits() + 1);
  const BigFloat ten(10, work);
  const BigFloat tenth = ten.Reciprocal();
  BigFloat number(work);
  const std::string_view text = TrimText(value);
  size_t at = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++at;
  if (at < text.size() && text[at] == '+') ++at;

  for (; at < text.size() && text[at] != kSeparator; ++at) {
    const size_t index = kReadable.find(text[at]);
    if (index == std::string_view::npos) break;
    if (index < 10) {
      number.Mul(ten);
      number.Add(BigFloat(static_cast<int32_t>(index), work));
    }
  }

  if (at + 1 < text.size() && text[at] == kSeparator) {
    BigFloat fraction(work);
    BigFloat scale(tenth);
    for (++at; at < text.size(); ++at) {
      const size_t index = kReadable.find(text[at]);
      if (index == std::string_view::npos) break;
      if (index < 10) {
        fraction.Add(BigFloat::Mul(scale, BigFloat(static_cast<int32_t>(index), work)));
        scale.Mul(tenth);
      }
    }
    number.Add(fraction);
  }

  if (at < text.size()) {
    if (text[at] == '+' || text[at] == '-') ++at;
    if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E')) {
      if (const std::optional<int32_t> power = ParseInt32(text.substr(at + 1))) number.Mul(TenPow(*power, work));
    }
  }

  if (negative) number.SetSign(true);
  Assign(number);
}

std::string BigFloat::ToString() const {
  switch (SpecialValue()) {
    case SpecialValueType::ZERO:
      return std::string("0") + kSeparator + "0";
    case SpecialValueType::INF_PLUS:
      return std::string(kInfinity);
    case SpecialValueType::INF_MINUS:
      return std::string(kNegativeInfinity);
    case SpecialValueType::NaN:
      return std::string(kNaN);
    case SpecialValueType::NONE:
      break;
  }
  std::string plain = PlainText(false);
  if (!plain.empty()) return RoundString(std::move(plain), RoundingDigits());

  // Exponent form: scale by a power of ten into [1, 10], with some room for the rounding of the scale.
  const PrecisionSpec work(NumBits() + 1);
  BigFloat x(*this, work);
  x.SetSign(false);
  const BigFloat one(1, work);
  const BigFloat ten(10, work);
  const BigFloat tenth = ten.Reciprocal();
  const int64_t e = exponent.expValue;
  const bool large = e > 0;
  auto k = static_cast<int64_t>(static_cast<double>(large ? e : -e) * 0.3010299956639812);
  x.Mul(TenPow(static_cast<int>(large ? -k : k), work));
  if (x.GreaterThan(ten)) {
    x.Mul(tenth);
    k += large ? 1 : -1;
  } else if (x.LessThan(one)) {
    x.Mul(ten);
    k += large ? -1 : 1;
  }
  BigFloat scaled(x, Precision());
  scaled.SetSign(Sign());
  std::string digits = scaled.ToString();
  int64_t power = large ? k : -k;
  // The truncated scale leaves a power of ten just below 10, which the rounding then carries to 10.
  const size_t first = Sign() ? 1 : 0;
  if (digits.compare(first, 2, "10") == 0 && (digits.size() == first + 2 || digits[first + 2] == kSeparator)) {
    digits.erase(first + 1, 1);
    ++power;
  }
  return digits + "E" + std::to_string(power);
}

std::string BigFloat::ToIntString() const {
  if (IsSpecialValue()) return "0";
  std::string text = PlainText(true);
  return text.empty() ? "useExponentialNotation Error" : text;
}

std::string BigFloat::PlainText(bool integerOnly) const {
  const int width = NumBits();
  const int e = exponent.expValue;
  if ((e > 0 && e >= width / 2) || (e < 0 && -e > 9)) return {};

  // scratch / unit is the magnitude, the unit standing for one.
  BigInt scratch(mantissa);
  scratch.SetSign(false);
  BigInt unit{PrecisionSpec(width)};
  unit.SetBit(width - 1);
  if (e > 0) unit.RSH(e);
  if (e < 0) scratch.RSH(-e);

  BigInt whole = BigInt::Div(scratch, unit);
  whole.SetSign(false);
  scratch.Sub(BigInt::Mul(unit, whole));
  std::string text = (Sign() ? "-" : "") + whole.ToString();
  if (integerOnly) return text;
  text += kSeparator;

  // Every digit that the unit still resolves. The unit's division by ten drops its remainders, so a place can
  // come out at ten or more; it stays one digit.
  while (true) {
    unit.DivInternal(10);
    if (unit.IsZero()) break;
    const uint32_t digit = std::min<uint32_t>(static_cast<uint32_t>(BigInt::Div(scratch, unit)), 9);
    scratch.Sub(BigInt::Mul(unit, digit));
    text += static_cast<char>('0' + digit);
  }
  return text;
}

std::string BigFloat::RoundString(std::string input, int places) {
  if (places <= 0) return input;
  std::string text(TrimText(input));
  const size_t separator = text.rfind(kSeparator);
  if (separator == std::string::npos) return text;

  const size_t cut = std::max(text.size() >= static_cast<size_t>(places) ? text.size() - places : 0, separator);
  const char atCut = text[cut];
  const bool roundUp = atCut == kSeparator ? cut + 1 < text.size() && text[cut + 1] >= '5' && IsDigit(text[cut + 1])
                                           : atCut >= '5' && IsDigit(atCut);
  text.resize(cut);
  if (roundUp) {
    bool carried = true;
    for (size_t i = text.size(); carried && i-- > 0;) {
      if (text[i] >= '0' && text[i] <= '8') {
        ++text[i];
        carried = false;
      } else if (text[i] == '9') {
        text[i] = '0';
      }
    }
    // A carry past the first digit makes a new leading 1, behind the minus sign of a negative number.
    if (carried) text.insert(!text.empty() && text[0] == '-' ? 1 : 0, "1");
  }

  if (RoundingMode() == RoundingModeType::TRIM && text.find(kSeparator) != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    while (!text.empty() && text.back() == kSeparator) text.pop_back();
  }
  return text;
}

}  // namespace gh
