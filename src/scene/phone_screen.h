// The phone: its body and screen with the status bar, the home screen's icons, the three folder pages, a place for
// every app and the home button.
#pragma once

namespace gh {

class Node;
struct HudScreen;

void BuildPhoneScreen(Node& ui, const HudScreen& hud);

}  // namespace gh
