// The four times the game can be played in. Design tables store the number; 0 there means every era, and 999 keeps a
// row out of every era. The names are those that analytics and era-named keys spell.
#pragma once

#include <string_view>
#include <utility>

#include "engine/base/enum_names.h"

namespace gh {

enum class GameEra : int { none = 0, Modern = 1, Prehistoric = 2, Futuretopia = 3, Fantasy = 4, end = 5 };

template <>
struct EnumTable<GameEra> {
  using enum GameEra;
  static constexpr std::pair<GameEra, std::string_view> entries[] = {
      {none, "none"},       {Modern, "Modern"}, {Prehistoric, "Prehistoric"}, {Futuretopia, "Futuretopia"},
      {Fantasy, "Fantasy"}, {end, "end"},
  };
};

}  // namespace gh
