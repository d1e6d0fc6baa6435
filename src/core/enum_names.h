// Member names of enums in both directions, for log lines ("SaveDisabled key=firstPlay") and texts read back.
// An enum opts in by specialising EnumTable with a list of its named members; values without a name (reserved
// numbers) print as their number, the way the older save code printed them.
#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace gh {

template <class E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// Specialise with `static std::span<const EnumEntry<E>> Entries();`.
template <class E>
struct EnumTable;

template <class E>
std::string EnumName(E value) {
  for (const EnumEntry<E>& entry : EnumTable<E>::Entries()) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member named by text, or one given by its number; nothing for any other text.
template <class E>
std::optional<E> EnumParse(std::string_view text) {
  for (const EnumEntry<E>& entry : EnumTable<E>::Entries()) {
    if (entry.name == text) return entry.value;
  }
  std::underlying_type_t<E> number{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return static_cast<E>(number);
  return std::nullopt;
}

}  // namespace gh
