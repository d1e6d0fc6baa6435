// Names of enum values in both directions, for log lines and stored texts. An enum takes part by specialising
// EnumTable with a constexpr list of its values and names:
//
//   template <> struct EnumTable<GameEra> {
//     static constexpr std::pair<GameEra, std::string_view> entries[] = {{GameEra::none, "none"}, ...};
//   };
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace gh {

template <class E>
struct EnumTable;

// A large table may keep its list in a source file instead: `static std::span<const std::pair<E,
// std::string_view>> Entries();`.
template <class E>
concept NamedEnum = std::is_enum_v<E> &&(
    requires { EnumTable<E>::entries; } || requires { EnumTable<E>::Entries(); });

template <NamedEnum E>
decltype(auto) EnumEntries() {
  if constexpr (requires { EnumTable<E>::entries; })
    return (EnumTable<E>::entries);
  else
    return EnumTable<E>::Entries();
}

// The value's name; a value without a name is written as its number, so that a log line still says what it was.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const auto& [entry, name] : EnumEntries<E>()) {
    if (entry == value) return std::string(name);
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The value of a name (exact case), or of a number as EnumName writes it; none for anything else.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text) {
  for (const auto& [entry, name] : EnumEntries<E>()) {
    if (name == text) return entry;
  }
  std::underlying_type_t<E> number{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return static_cast<E>(number);
}

}  // namespace gh
