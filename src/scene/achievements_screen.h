// The achievement banner that slides in beside the play screen, the Achievements page in the phone's Achievements
// place with its tiles, and what the controller's neighbours pass on to the achievements.
#pragma once

#include <string_view>

namespace gh {

class Node;

// Builds the achievement rules with their banner and the page; the phone and the game text are already built.
void BuildAchievementsScreen(Node& ui);

// The achievements' share of the global coin multiplier, as a fraction.
double AchievementBonus();
// Passes on what the controller and its neighbours tell the achievements; false for what is not theirs.
bool AchievementsHear(std::string_view what, std::string_view detail);

}  // namespace gh
