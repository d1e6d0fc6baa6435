// The consent panel that a new player sees first.
#pragma once

namespace gh {

class GDPRAccept;
class Node;

// Builds the panel under the interface root and wires it to the gate; disclaimer is the node the gate shows next.
GDPRAccept& BuildConsentScreen(Node& ui, Node* disclaimer);

}  // namespace gh
