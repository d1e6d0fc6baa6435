// The popup layer: one window above everything else, with its title, text, icon, buttons and the parts that only
// some popup styles show, wired to the popup queue.
#pragma once

namespace gh {

class Node;
class PopupWindow;

PopupWindow& BuildPopupScreen(Node& ui);

}  // namespace gh
