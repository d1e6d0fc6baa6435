/*
 * Turns a double into decimal text by letting std::to_chars choose the digits and then placing the
 * separator by hand. Both public methods settle NaN and the infinities first, because the later
 * steps expect digits and an exponent. The fast path goes straight from Scientific to Spelled; the
 * accurate path takes the text of RoundTrip and rewrites it only when it holds an exponent. No
 * state is kept between calls.
 */
#include "numerics/double_string.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace gh {

namespace {

std::optional<std::string> SpecialText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return std::nullopt;
}

// The significant digits (trailing zeros dropped) and the decimal exponent of the first, from scientific text.
struct Digits {
  std::string digits;
  int exponent = 0;
  bool negative = false;
};

// A precision of 14 means one digit before the point and 14 after it, 15 in all. 1500 comes out as
// digits "15" with exponent 3; zero keeps a single "0", so the digits are never empty.
Digits Scientific(double value, std::optional<int> precision) {
  char buffer[64];
  const std::to_chars_result written =
      precision ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, *precision)
                : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(written.ptr - buffer));
  Digits result;
  result.negative = text[0] == '-';
  const size_t e = text.find('e');
  for (const char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') result.digits += c;
  }
  result.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

// digits * 10^(exponent + 1 - digit count), every place written out.
std::string Spelled(const Digits& d) {
  std::string text = d.negative ? "-" : "";
  const auto count = static_cast<int>(d.digits.size());
  // Digits "15" with exponent -3 get two zeros after the point: "0.0015".
  if (d.exponent < 0) return text + "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
  // Digits "15" with exponent 3 need four places, so two zeros follow: "1500".
  if (count <= d.exponent + 1) return text + d.digits + std::string(static_cast<size_t>(d.exponent + 1 - count), '0');
  return text + d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." +
         d.digits.substr(static_cast<size_t>(d.exponent + 1));
}

}  // namespace

std::string DoubleString::ToLongStringFast(double value) {
  if (const auto special = SpecialText(value)) return *special;
  return Spelled(Scientific(value, 14));
}

std::string DoubleString::RoundTrip(double value) {
  if (const auto special = SpecialText(value)) return *special;
  const Digits d = Scientific(value, std::nullopt);
  if (d.exponent >= -5 && d.exponent < 15) return Spelled(d);
  std::string text = d.negative ? "-" : "";
  text += d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int magnitude = std::abs(d.exponent);
  return text + (d.exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

std::string DoubleString::ToLongStringAccurate(double value) {
  std::string s = RoundTrip(value);
  const size_t e = s.find('E');
  if (e == std::string::npos) return s;
  const int g = std::atoi(s.c_str() + e + 1);
  const bool negative = s[0] == '-';
  // Index just past the leading digit, where either the point or the 'E' stands.
  const size_t separator = negative ? 2 : 1;
  std::string digits = s.substr(separator - 1, 1);
  size_t fractionDigits = 0;
  if (s[separator] == '.') {
    digits += s.substr(separator + 1, e - separator - 1);
    fractionDigits = e - separator - 1;
  }
  const std::string sign = negative ? "-" : "";
  if (g < 0) return sign + "0." + std::string(static_cast<size_t>(-g - 1), '0') + digits;
  const auto places = static_cast<size_t>(g);
  // More fraction digits than the exponent moves: the separator stays among the digits.
  if (fractionDigits > places) return sign + digits.substr(0, places + 1) + "." + digits.substr(places + 1);
  // "1.5E+20" has one fraction digit, so 19 zeros follow "15".
  return sign + digits + std::string(places - fractionDigits, '0');
}

}  // namespace gh
