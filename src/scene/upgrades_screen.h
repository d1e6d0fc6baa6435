// The Upgrades app on the phone: the DorOzevo panel with its buy and Auto Miner buttons, the full view that slides
// over the app, and the scrolling list of the era's room items, one card each.
#pragma once

#include <string_view>

namespace gh {

class Node;
class PanelMain;

// Builds the app in its place under the phone. The room's items are built under roomItems; the badge is the one on
// the app's home-screen icon.
void BuildUpgradesScreen(Node& app, Node& roomItems, Node* badge);
// What the controller tells the Upgrades app, its rows and its badge; false for anything else.
bool UpgradesHear(std::string_view what, std::string_view detail);

}  // namespace gh
