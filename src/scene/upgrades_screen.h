// The Upgrades app on the phone: the DorOzevo panel with its buy and Auto Miner buttons, the full view that slides
// over the app, and the scrolling list of the era's room items, one card each.
#pragma once

#include <string_view>

namespace gh {

class Node;
class PanelMain;

// Builds the app in its place under the phone. The room's items are built under roomItems; the badge of a newly
// affordable version goes on barButton, the bottom bar's Upgrades button, when there is one.
void BuildUpgradesScreen(Node& app, Node& roomItems, Node* barButton);
// What the controller tells the Upgrades app, its rows and its badge; false for anything else.
bool UpgradesHear(std::string_view what, std::string_view detail);

}  // namespace gh
