// The start-up notice that the game's bitcoins are not real: a dark full-screen layer with a coin and the typed text.
#pragma once

namespace gh {

class Node;

// Builds the overlay hidden; the consent gate shows the node it returns.
Node& BuildDisclaimerScreen(Node& ui);

}  // namespace gh
