// The Investments app's screen: its title bar, the scrolling list of rows (icon tile, name and income, tier bar,
// price button with the income one more unit adds) and the detail panel; the badge on the bottom bar's Invest
// button with the component that lights it; and the simpler investments screen, which only a caller builds.
#pragma once

#include <string_view>

namespace gh {

class InvestmentsV2;
class Node;

// `app` is the app's place under the phone; `ui` holds what runs all the time; `barButton` is the bottom bar's
// Invest button, or null.
void BuildInvestmentsScreen(Node& app, Node& ui, Node* barButton);
InvestmentsV2& BuildInvestmentsV2Screen(Node& parent);
// What the controller tells the Investments app, its rows and its badge; false for anything else.
bool InvestmentsHear(std::string_view what, std::string_view detail);

}  // namespace gh
