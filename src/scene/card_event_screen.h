// The card event: the cards icon in the HUD's reward column, and the popup with its three cards, the big card of the
// reward with its numbers, the reveal, watch, collect and close buttons.
#pragma once

namespace gh {

class Node;
class RandomEvent;

RandomEvent& BuildCardEventScreen(Node& ui);

}  // namespace gh
