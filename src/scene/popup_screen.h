// The popup layer: one window above everything else, with its title, text, icon, buttons and the parts that only
// some popup styles show, wired to the popup queue.
#pragma once

#include <memory>

namespace gh {

class Node;
class PopupNeighbours;
class PopupWindow;
struct PopupRequest;

// Also hands the game's prompts (game text) to the queue and tells it when a popup is up.
PopupWindow& BuildPopupScreen(Node& ui);

// Queues a controller's popup; the controller's neighbours in the running game forward ShowPopup here.
void ShowPopupRequest(const PopupRequest& request);

// The neighbours of the popup layer, the speech bubble and the disclaimer in the running game: the controller, the
// phone, the game text and the switches of the scene.
std::unique_ptr<PopupNeighbours> MakeGamePopupNeighbours();

}  // namespace gh
