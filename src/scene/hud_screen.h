// The play screen's HUD: the top bar with the balance and Veriduvi panels, the news bar, the task bar's place, the
// icon column and the offer icon's place, and the bottom bar with its five buttons.
#pragma once

namespace gh {

class Button;
class Label;
class Node;
class Widget;

struct HudScreen {
  Node* hud = nullptr;  // everything of the HUD
  Node* topBar = nullptr;
  Label* balance = nullptr;
  Label* income = nullptr;
  Label* veriduviCount = nullptr;
  Node* ticker = nullptr;   // the news ticker's place
  Node* taskBar = nullptr;  // hidden until the tasks fill it
  Label* taskLine = nullptr;
  Button* taskButton = nullptr;
  Node* iconColumn = nullptr;  // reward icons stack here
  Node* bottomBar = nullptr;   // slides out while the phone is up
  Button* phoneButton = nullptr;
  Node* phoneBadge = nullptr;
  Label* phoneBadgeLabel = nullptr;
};

HudScreen BuildHudScreen(Node& ui);

// Anchors follow later screen changes; this puts one in place for the screen as it is now.
void PlaceNow(Widget& widget);

}  // namespace gh
