/*
 * Expands "{index:pattern}" texts, writing numbers from decimal digits rather than straight from
 * binary values. FormatArgs scans the text once and hands each placeholder's argument to WriteArg,
 * which turns a number into a Decimal and lets the pattern choose the general, standard or custom
 * writer. These mostly end in Write, which rounds first and then lays out the digits under a
 * Layout. Decimals are expected in normalised form, without trailing zeros, and a text that cannot
 * be honoured throws FormatError instead of giving partial output.
 */
#include "engine/base/composite_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace gh {

namespace {

// A number as decimal digits: 0.digits x 10^point. Zero has no digits and is never negative.
struct Decimal {
  bool negative = false;
  std::string digits;
  // 12.5 is digits "125" with point 2, and 0.05 is "5" with point -1.
  int point = 0;

  void Normalise() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) {
      negative = false;
      point = 0;
    }
  }
};

Decimal FromInteger(int64_t value) {
  Decimal number;
  number.negative = value < 0;
  // Through the unsigned type, so that the smallest value has a magnitude too.
  const uint64_t magnitude = number.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  if (magnitude != 0) number.digits = std::to_string(magnitude);
  // Taken before trailing zeros go: 1200 has point 4 and then keeps only "12".
  number.point = static_cast<int>(number.digits.size());
  number.Normalise();
  return number;
}

// The value correctly rounded to that many significant digits.
Decimal FromFloating(double value, int significant) {
  Decimal number;
  if (value == 0) return number;
  char text[64];
  std::snprintf(text, sizeof text, "%.*e", significant - 1, value);
  const char* at = text;
  if (*at == '-') {
    number.negative = true;
    ++at;
  }
  for (; *at != 'e'; ++at) {
    if (*at != '.') number.digits += *at;
  }
  // The exponent form has one digit before its point, hence the 1: 0.05 prints as 5.00...e-02,
  // giving point -1.
  number.point = std::atoi(at + 1) + 1;
  number.Normalise();
  return number;
}

// Keeps `decimals` digits after the point; a dropped part of a half or more rounds away from zero.
void RoundToDecimals(Decimal& number, int decimals) {
  // Index of the first dropped digit. 2.345 at two decimals has point 1, so keep is 3 and the '5'
  // there lifts "234" to "235". A negative keep means the value is too small to reach the rounding
  // digit and becomes zero.
  const int keep = number.point + decimals;
  if (keep >= static_cast<int>(number.digits.size())) return;
  const bool up = keep >= 0 && number.digits[keep] >= '5';
  number.digits.resize(std::max(keep, 0));
  if (up) {
    int at = static_cast<int>(number.digits.size()) - 1;
    while (at >= 0 && number.digits[at] == '9') number.digits[at--] = '0';
    if (at >= 0) {
      ++number.digits[at];
    } else {
      // All kept digits were nines, or none were kept: 9.99 at one decimal becomes "100" with
      // point 2, and 0.05 becomes "1" with point 0.
      number.digits.insert(number.digits.begin(), '1');
      ++number.point;
    }
  }
  number.Normalise();
}

// Digit counts a pattern asks for; with minInteger 0 a value below one starts at its decimal
// point, as in ".5".
struct Layout {
  int minInteger = 1;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

std::string Group(const std::string& digits, const std::string& separator) {
  std::string out;
  for (size_t at = 0; at < digits.size(); ++at) {
    // Counted from the right: "1234567" gets separators before indexes 1 and 4.
    if (at > 0 && (digits.size() - at) % 3 == 0) out += separator;
    out += digits[at];
  }
  return out;
}

std::string Write(Decimal number, const Layout& layout, const NumberCulture& culture) {
  RoundToDecimals(number, layout.maxDecimals);
  const int size = static_cast<int>(number.digits.size());
  std::string integer;
  // Places beyond the stored digits are the zeros that Normalise removed, so "12" with point 4
  // writes 1200.
  for (int at = 0; at < number.point; ++at) integer += at < size ? number.digits[at] : '0';
  if (static_cast<int>(integer.size()) < layout.minInteger) {
    integer.insert(0, layout.minInteger - integer.size(), '0');
  }
  std::string decimals;
  // A negative point stands for zeros straight after the decimal separator: one for 0.05.
  for (int at = std::min(number.point, 0); at < 0; ++at) decimals += '0';
  if (number.point < size) decimals += number.digits.substr(std::max(number.point, 0));
  if (static_cast<int>(decimals.size()) < layout.minDecimals) decimals.resize(layout.minDecimals, '0');

  std::string out = number.negative ? "-" : "";
  out += layout.grouped ? Group(integer, culture.groupSeparator) : integer;
  if (!decimals.empty()) out += culture.decimalSeparator + decimals;
  return out;
}

// Without a pattern: every significant digit, in exponent form for very large and very small magnitudes.
std::string WriteGeneral(const Decimal& number, int precision, const NumberCulture& culture) {
  // The power of ten of the first digit. A float of 12345678 has exponent 7, not below its
  // precision 7, and is written 1.234568E+07.
  const int exponent = number.point - 1;
  if (number.digits.empty() || (exponent < precision && exponent >= -5)) {
    // At exponent -5 the last significant digit sits at decimal place precision + 4, so this limit
    // cuts nothing off.
    return Write(number, {.maxDecimals = precision + 5}, culture);
  }
  std::string out = number.negative ? "-" : "";
  out += number.digits[0];
  if (number.digits.size() > 1) out += culture.decimalSeparator + number.digits.substr(1);
  char power[16];
  std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + power;
}

std::optional<int> StandardPrecision(std::string_view pattern) {
  // No number is kept apart from zero: "F" means two decimals, "F0" none.
  if (pattern.size() == 1) return std::nullopt;
  int precision = 0;
  const auto [end, error] = std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), precision);
  if (error != std::errc() || end != pattern.data() + pattern.size() || precision > 99) {
    throw FormatError("bad precision in format \"" + std::string(pattern) + "\"");
  }
  return precision;
}

// D, F and N with their precision.
std::string WriteStandard(const Decimal& number, bool isInteger, std::string_view pattern,
                          const NumberCulture& culture) {
  const std::optional<int> precision = StandardPrecision(pattern);
  switch (std::toupper(static_cast<unsigned char>(pattern[0]))) {
    case 'D':
      if (!isInteger) throw FormatError("format \"" + std::string(pattern) + "\" is for whole numbers");
      // D0 still writes one digit, so zero never becomes an empty text; -42 with D5 is "-00042",
      // the sign not counted.
      return Write(number, {.minInteger = std::max(precision.value_or(1), 1)}, culture);
    case 'F':
    case 'N': {
      const int decimals = precision.value_or(2);
      const bool grouped = std::toupper(static_cast<unsigned char>(pattern[0])) == 'N';
      return Write(number, {.minDecimals = decimals, .maxDecimals = decimals, .grouped = grouped}, culture);
    }
    default:
      throw FormatError("unknown format \"" + std::string(pattern) + "\"");
  }
}

// A custom pattern: literal text, then placeholders "0", "#", ",", ".", then literal text.
std::string WriteCustom(const Decimal& number, std::string_view pattern, const NumberCulture& culture) {
  const size_t first = pattern.find_first_of("0#.,");
  const size_t last = pattern.find_last_of("0#.,");
  // Without a placeholder the pattern replaces the number altogether.
  if (first == std::string_view::npos) return std::string(pattern);
  const std::string_view core = pattern.substr(first, last - first + 1);
  // Percent, sections, quotes and escapes change how the number is written; nothing here needs them.
  if (core.find_first_not_of("0#.,") != std::string_view::npos ||
      pattern.find_first_of("%;'\"\\") != std::string_view::npos) {
    throw FormatError("unsupported format \"" + std::string(pattern) + "\"");
  }
  const size_t dot = core.find('.');
  const std::string_view integer = core.substr(0, dot);
  const std::string_view decimals = dot == std::string_view::npos ? std::string_view() : core.substr(dot + 1);
  if (decimals.find_first_of(".,") != std::string_view::npos) {
    throw FormatError("unsupported format \"" + std::string(pattern) + "\"");
  }
  Layout layout;
  // From the first "0" on, a "#" counts as a required digit as well: "0##" needs three, "#,###0"
  // one.
  const size_t firstZero = integer.find('0');
  layout.minInteger = firstZero == std::string_view::npos
                          ? 0
                          : static_cast<int>(std::count_if(integer.begin() + firstZero, integer.end(),
                                                           [](char c) { return c == '0' || c == '#'; }));
  layout.grouped = integer.find(',') != std::string_view::npos;
  const size_t lastZero = decimals.rfind('0');
  // Likewise a "#" ahead of the last "0" is required. With "0.0#", 3 is written 3.0 and 3.14159 is
  // 3.14.
  layout.minDecimals = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero) + 1;
  layout.maxDecimals = static_cast<int>(decimals.size());
  return std::string(pattern.substr(0, first)) + Write(number, layout, culture) + std::string(pattern.substr(last + 1));
}

// A letter followed only by digits is standard even when the letter is unknown, so "x0" throws in
// WriteStandard and is not tried as custom.
bool IsStandard(std::string_view pattern) {
  return !pattern.empty() && std::isalpha(static_cast<unsigned char>(pattern[0])) &&
         std::all_of(pattern.begin() + 1, pattern.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string WriteArg(const FormatArg& arg, std::string_view pattern, const NumberCulture& culture) {
  if (const auto* text = std::get_if<std::string>(&arg)) return *text;
  const bool isInteger = std::holds_alternative<int64_t>(arg);
  const double floating = std::holds_alternative<double>(arg)  ? std::get<double>(arg)
                          : std::holds_alternative<float>(arg) ? std::get<float>(arg)
                                                               : 0.0;
  // A Decimal cannot hold these, so they are written before conversion and ignore the pattern.
  if (!isInteger && std::isnan(floating)) return "NaN";
  if (!isInteger && std::isinf(floating)) return floating < 0 ? "-Infinity" : "Infinity";
  // Seven digits hide the tail a float shows once widened: 0.1f is about 0.10000000149 as a double
  // and still prints 0.1.
  const int precision = std::holds_alternative<float>(arg) ? 7 : 15;
  const Decimal number = isInteger ? FromInteger(std::get<int64_t>(arg)) : FromFloating(floating, precision);
  if (pattern.empty()) return isInteger ? Write(number, {}, culture) : WriteGeneral(number, precision, culture);
  if (IsStandard(pattern)) return WriteStandard(number, isInteger, pattern, culture);
  return WriteCustom(number, pattern, culture);
}

}  // namespace

std::string FormatArgs(const NumberCulture& culture, std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  size_t at = 0;
  while (at < format.size()) {
    const char c = format[at];
    if (c == '}') {
      if (at + 1 >= format.size() || format[at + 1] != '}') {
        throw FormatError("lone \"}\" in \"" + std::string(format) + "\"");
      }
      out += '}';
      at += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++at;
      continue;
    }
    if (at + 1 < format.size() && format[at + 1] == '{') {
      out += '{';
      at += 2;
      continue;
    }
    // The first closing brace ends the item, so a pattern cannot contain one.
    const size_t close = format.find('}', at);
    if (close == std::string_view::npos) throw FormatError("unclosed \"{\" in \"" + std::string(format) + "\"");
    const std::string_view item = format.substr(at + 1, close - at - 1);
    const size_t colon = item.find(':');
    const std::string_view index = item.substr(0, colon);
    size_t number = 0;
    // The number must fill the whole index: "{}", "{-1}" and "{0 }" all throw.
    const auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), number);
    if (index.empty() || error != std::errc() || end != index.data() + index.size()) {
      throw FormatError("bad placeholder {" + std::string(item) + "}");
    }
    if (number >= args.size()) {
      throw FormatError("placeholder {" + std::string(item) + "} has no argument");
    }
    const std::string_view pattern = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    // The inserted text is not scanned again, so braces inside an argument come out as they are.
    out += WriteArg(args[number], pattern, culture);
    at = close + 1;
  }
  return out;
}

}  // namespace gh
