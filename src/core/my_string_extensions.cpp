#include "core/my_string_extensions.h"

#include <optional>
#include <stdexcept>

#include <utf8.h>

namespace gh {

namespace {

// The text up to its character `maxChars`, or none when it is not longer than that.
std::optional<std::string> Shortened(std::string_view value, int maxChars) {
  if (maxChars < 0) throw std::out_of_range("a text cannot be shortened to fewer than no characters");
  auto end = value.begin();
  for (int count = 0; count < maxChars && end != value.end(); ++count) utf8::next(end, value.end());
  if (end == value.end()) return std::nullopt;
  return std::string(value.begin(), end);
}

}  // namespace

std::string MyStringExtensions::Ellipsis(std::string_view value, int maxChars) {
  const std::optional<std::string> shortened = Shortened(value, maxChars);
  return shortened ? *shortened + "..." : std::string(value);
}

std::string MyStringExtensions::Truncate(std::string_view value, int maxChars) {
  return Shortened(value, maxChars).value_or(std::string(value));
}

}  // namespace gh
