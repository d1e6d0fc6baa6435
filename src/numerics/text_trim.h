// Blank-trimming shared by the number readers.
#pragma once

#include <string_view>

namespace gh {

// The text without the blanks, tabs and line breaks at either end.
inline std::string_view TrimText(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace gh
