/*
 * Converts cell text to int, float or bool and writes floats and bools back as text. Both number
 * parsers first pass the text through one normalizer, which settles signs, currency, separators
 * and exponent, so they accept the same styles and differ only in how they build the value. The
 * Parse methods report failure as an empty optional; the To methods wrap them, log the failure and
 * fall back to zero or false. Nothing is kept between calls.
 */
#include "data/design_cell.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/log.h"

namespace gh {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Only A to Z are folded, so the result does not depend on the process locale.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

bool ConsumeBack(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  return true;
}

// The invariant culture's currency sign.
constexpr std::string_view kCurrency = "\xC2\xA4";

// A number in any style, brought to the plain form "-123.45e6": sign, digits without separators, point, exponent.
struct PlainNumber {
  bool negative = false;
  std::string digits;    // before the point, without separators
  std::string fraction;  // after the point
  int exponent = 0;
  bool special = false;  // infinity or not-a-number, spelled out
  double specialValue = 0;
};

// Works from the outside in: currency and sign are stripped from both ends, then the rest must be
// a special word or digits, point and exponent with nothing left over. For example, "(1,234.50)"
// gives negative, digits "1234", fraction "50" and exponent 0. An empty text has no digit and
// fails.
std::optional<PlainNumber> Normalize(std::string_view text) {
  PlainNumber n;
  text = DesignCell::Trim(text);
  bool signSeen = false;
  bool parentheses = false;
  // Returns false only when a second sign turns up, as in "-5-"; finding no sign is a success.
  auto takeSign = [&](std::string_view& t, bool back) {
    bool minus = back ? ConsumeBack(t, "-") : Consume(t, "-");
    bool plus = !minus && (back ? ConsumeBack(t, "+") : Consume(t, "+"));
    if (!minus && !plus) return true;
    if (signSeen) return false;
    signSeen = true;
    n.negative = minus;
    return true;
  };
  auto takeCurrency = [&](std::string_view& t, bool back) {
    if (back ? ConsumeBack(t, kCurrency) : Consume(t, kCurrency)) t = DesignCell::Trim(t);
  };
  // The currency sign is tried before and after the sign, so it may stand on either side of a
  // leading minus.
  takeCurrency(text, false);
  if (!takeSign(text, false)) return std::nullopt;
  takeCurrency(text, false);
  if (text.starts_with('(') && text.ends_with(')')) {
    // Parentheses already mean negative, so a sign in front of them, as in "-(5)", is refused.
    if (signSeen) return std::nullopt;
    parentheses = true;
    text = DesignCell::Trim(text.substr(1, text.size() - 2));
  }
  takeCurrency(text, true);
  if (!takeSign(text, true)) return std::nullopt;
  takeCurrency(text, true);
  if (parentheses) n.negative = true;

  // Signs are gone by now, so "-Infinity" matches here too, with its minus kept in negative.
  if (EqualsIgnoreCase(text, "Infinity") || text == "\xE2\x88\x9E") {
    n.special = true;
    n.specialValue = std::numeric_limits<double>::infinity();
    return n;
  }
  if (EqualsIgnoreCase(text, "NaN")) {
    n.special = true;
    n.specialValue = std::numeric_limits<double>::quiet_NaN();
    return n;
  }

  size_t i = 0;
  // Set by a digit on either side of the point, so "5." and ".5" pass but "." does not. It also
  // bars a comma before the first digit; the sizes of comma groups are not checked.
  bool anyDigit = false;
  // Integer part: digits with optional thousands separators between them.
  while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && anyDigit))) {
    if (text[i] != ',') n.digits += text[i], anyDigit = true;
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) n.fraction += text[i++], anyDigit = true;
  }
  if (!anyDigit) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool minus = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) minus = text[i++] == '-';
    if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
    // The exponent is capped at 100000 while it is read, so a long run of digits cannot overflow
    // it.
    int64_t e = 0;
    while (i < text.size() && IsDigit(text[i])) e = std::min<int64_t>(e * 10 + (text[i++] - '0'), 100000);
    n.exponent = static_cast<int>(minus ? -e : e);
  }
  // Leftover characters, as in "12abc", make the whole text fail instead of giving a partial
  // number.
  if (i != text.size()) return std::nullopt;
  return n;
}

void LogFailure(std::string_view column, std::string_view text, std::string_view type) {
  std::string line = "Failed To Convert _";
  line.append(column).append(" string: ").append(text).append(" to ").append(type);
  WriteLog(LogLevel::Error, line);
}

}  // namespace

std::string_view DesignCell::Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int> DesignCell::ParseInt(std::string_view text) {
  auto n = Normalize(text);
  if (!n || n->special) return std::nullopt;
  // Shift the point by the exponent; what lands behind it must be zeros.
  std::string all = n->digits + n->fraction;
  // Done on digit text, so no precision is lost. "1.50e1" has digits "150" and the point at 1 + 1
  // = 2, giving whole "15" and rest "0", hence 15; "1.5" leaves "5" behind the point and fails.
  int64_t pointAt = static_cast<int64_t>(n->digits.size()) + n->exponent;
  if (pointAt < 0) pointAt = 0;
  std::string whole = all.substr(0, static_cast<size_t>(std::min<int64_t>(pointAt, all.size())));
  std::string rest = pointAt < static_cast<int64_t>(all.size()) ? all.substr(static_cast<size_t>(pointAt)) : "";
  if (rest.find_first_not_of('0') != std::string::npos) return std::nullopt;
  if (pointAt > static_cast<int64_t>(all.size())) {
    // Missing zeros are appended, so "12e3" becomes "12000". Past 20 of them a non-zero number
    // cannot fit an int, so it fails without building a huge string, while zero stays zero.
    if (pointAt - static_cast<int64_t>(all.size()) > 20) {
      if (whole.find_first_not_of('0') != std::string::npos) return std::nullopt;
    } else {
      whole.append(static_cast<size_t>(pointAt - static_cast<int64_t>(all.size())), '0');
    }
  }
  size_t firstNonZero = whole.find_first_not_of('0');
  // Leading zeros must go before the length test below, and an empty or all-zero text becomes "0"
  // so that there is a digit to read.
  whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
  if (whole.size() > 11) return std::nullopt;
  int64_t value = 0;
  std::from_chars(whole.data(), whole.data() + whole.size(), value);
  // Negated in 64 bits before the range check, because the lowest int has no positive counterpart
  // in int.
  if (n->negative) value = -value;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<float> DesignCell::ParseFloat(std::string_view text) {
  auto n = Normalize(text);
  if (!n) return std::nullopt;
  if (n->special) return static_cast<float>(n->negative ? -n->specialValue : n->specialValue);
  // Rebuilt in the form from_chars accepts, with a digit before the point: ".5" becomes "0.5e0".
  // The sign is left out and applied at the end.
  std::string plain = (n->digits.empty() ? "0" : n->digits) + (n->fraction.empty() ? "" : "." + n->fraction) + "e" +
                      std::to_string(n->exponent);
  float value = 0;
  auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large for a float is infinity, too small is zero, as the runtime's own parse has it.
    bool tiny = n->exponent < 0;
    value = tiny ? 0.0f : std::numeric_limits<float>::infinity();
  } else if (error != std::errc() || end != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return n->negative ? -value : value;
}

std::optional<bool> DesignCell::ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return std::nullopt;
}

// An empty cell does not parse either, so it is logged as well as read as 0.
int DesignCell::ToInt(std::string_view column, std::string_view text) {
  if (auto value = ParseInt(text)) return *value;
  LogFailure(column, text, "int");
  return 0;
}

float DesignCell::ToFloat(std::string_view column, std::string_view text) {
  if (auto value = ParseFloat(text)) return *value;
  LogFailure(column, text, "float");
  return 0;
}

bool DesignCell::ToBool(std::string_view column, std::string_view text) {
  if (auto value = ParseBool(text)) return *value;
  LogFailure(column, text, "bool");
  return false;
}

std::string DesignCell::FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The shortest form of a float has at most nine significant digits plus sign, point and
  // exponent, so it fits the buffer and the error is not checked.
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, end);
  // Exponents are written "E+20" and "E-05".
  size_t e = text.find('e');
  if (e != std::string::npos) {
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    // The sign is split off so that the digits can be padded to two: "1e+20" becomes mantissa "1",
    // sign '+' and "20", joined as "1E+20".
    char sign = exponent[0] == '-' ? '-' : '+';
    if (exponent[0] == '-' || exponent[0] == '+') exponent.erase(0, 1);
    if (exponent.size() < 2) exponent.insert(0, "0");
    text = mantissa + "E" + sign + exponent;
  }
  return text;
}

std::string DesignCell::BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace gh
