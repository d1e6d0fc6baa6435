// The four times the game can be played in. Design tables store the number; 0 there means every era, and 999 keeps a
// row out of every era.
#pragma once

#include <string_view>

namespace gh {

enum class GameEra : int { none = 0, Modern = 1, Prehistoric = 2, Futuretopia = 3, Fantasy = 4, end = 5 };

// The era's name as reports and logs spell it ("Modern").
constexpr std::string_view GameEraName(GameEra era) {
  constexpr std::string_view kNames[] = {"none", "Modern", "Prehistoric", "Futuretopia", "Fantasy", "end"};
  const int i = static_cast<int>(era);
  return i >= 0 && i <= 5 ? kNames[i] : std::string_view("none");
}

}  // namespace gh
