// The Time Travel folder with its era cards, and the full-screen overlay that plays a journey between eras.
#pragma once

#include <string_view>

namespace gh {

class Node;

// The folder's page (its title bar already built) and the play screen's UI root for the overlay. barButton is the
// bottom bar's Time Travel button, which gets the badge of a newly opened era.
void BuildTimeTravelScreen(Node& page, Node& ui, Node* barButton);

// Hands the controller's era notices to the era apps; true when one was theirs.
bool ErasHear(std::string_view what, std::string_view detail);

}  // namespace gh
