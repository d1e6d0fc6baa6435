// The game services' own screens, drawn by the game: every leaderboard with the player's best, the achievements with
// their progress, and the saved games to load or delete.
#pragma once

namespace gh {

class Node;

void BuildGameServicesScreens(Node& ui);

}  // namespace gh
