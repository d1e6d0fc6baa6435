// Shortening texts for labels. Lengths count characters, so a character is never cut in half.
#pragma once

#include <string>
#include <string_view>

namespace gh {

class MyStringExtensions {
 public:
  // The first maxChars characters and "..." when the text is longer; throws std::out_of_range for a negative maxChars.
  static std::string Ellipsis(std::string_view value, int maxChars);
  // The first maxChars characters when the text is longer; throws std::out_of_range for a negative maxChars.
  static std::string Truncate(std::string_view value, int maxChars);
};

}  // namespace gh
