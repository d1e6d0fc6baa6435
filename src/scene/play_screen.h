// The play screen's own parts: the mining area that turns presses into taps, the balance, income and Veriduvi labels
// of the top bar with the coin and gem the rewards fly to, the status labels, and the flying coins themselves.
#pragma once

namespace gh {

class Node;
class PanelMain;

// Builds the play screen under the interface root and hands the controller its widgets.
PanelMain& BuildPlayScreen(Node& ui);

}  // namespace gh
