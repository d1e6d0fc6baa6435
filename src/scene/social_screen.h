// The Social app's page: leaderboards, achievements, the share of the room and the game-services sign-in.
#pragma once

namespace gh {

class Node;

void BuildSocialScreen(Node& ui);

}  // namespace gh
