// The four times the game can be played in. Design tables store the number; 0 there means every era, and 999 keeps a
// row out of every era.
#pragma once

namespace gh {

enum class GameEra : int { none = 0, Modern = 1, Prehistoric = 2, Futuretopia = 3, Fantasy = 4, end = 5 };

}  // namespace gh
