// The play screen's HUD: the top bar with the panels behind the balance and the Veriduvi count, the news bar, the task
// bar's place, the icon column and the offer icon's place, and the bottom bar with its five buttons.
#pragma once
#include <string>

#include "engine/base/math.h"

namespace gh {

class Button;
class Label;
class Node;
class Sprite;
class Widget;

struct HudScreen {
  Node* hud = nullptr;  // everything of the HUD
  Node* topBar = nullptr;
  Node* ticker = nullptr;   // the news ticker's place
  Node* taskBar = nullptr;  // hidden until the tasks fill it
  Label* taskLine = nullptr;
  Button* taskButton = nullptr;
  Node* iconColumn = nullptr;  // reward icons stack here
  Node* offerIcon = nullptr;
  Node* bottomBar = nullptr;  // slides out while the phone is up
  Button* phoneButton = nullptr;
  Node* phoneBadge = nullptr;
  Label* phoneBadgeLabel = nullptr;
};

HudScreen BuildHudScreen(Node& ui);

// A piece of interface art whose borders keep their size however it is stretched.
Sprite& AddSliced(Node& parent, std::string name, const char* sprite, Vec2 at, Vec2 size, int depth);

// Anchors follow later screen changes; this puts one in place for the screen as it is now.
void PlaceNow(Widget& widget);

}  // namespace gh
