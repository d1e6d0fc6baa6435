// Composite formats as every text of the game is built: "{0}" inserts argument 0, "{1:0.##}" argument 1 in a number
// pattern, "{{" and "}}" are braces. Arguments may come in any order, and some may go unused.
//
// Number patterns: custom ones of "0" (a digit always written), "#" (a digit written when it is not a leading or
// trailing zero), "." and "," (grouping), such as "0.##", "00" or "#,###0"; and the standard D (integers, at least n
// digits), F (n decimals) and N (n decimals, grouped), in either case. A double is first rounded to 15 significant
// digits and a float to 7, then to the pattern's decimals with halves away from zero, and a value that rounds to zero
// is never written "-0". Without a pattern a double shows up to 15 significant digits and a float up to 7. Text ignores
// any pattern.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/enum_names.h"
#include "engine/base/number_culture.h"

namespace gh {

using FormatArg = std::variant<int64_t, double, float, std::string>;

// A format text that does not fit its arguments: a bad brace, an index with no argument, an unknown pattern.
class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

template <class T>
FormatArg ToFormatArg(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    return std::string(value ? "True" : "False");
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::integral<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, FormatArg>) {
    return value;
  } else if constexpr (NamedEnum<T>) {
    return EnumName(value);
  } else {
    static_assert(std::convertible_to<const T&, std::string_view>, "a format argument is a number, a name or a text");
    return std::string(std::string_view(value));
  }
}

std::string FormatArgs(const NumberCulture& culture, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(const NumberCulture& culture, std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{ToFormatArg(args)...};
  return FormatArgs(culture, format, list);
}

// In the culture bound on this thread (NumberCulture::Current).
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return Format(NumberCulture::Current(), format, args...);
}

}  // namespace gh
