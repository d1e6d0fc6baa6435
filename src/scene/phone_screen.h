// The phone: its body and screen with the status bar, the home screen's icons, the three folder pages, a place for
// every app and the home button.
#pragma once

namespace gh {

class Node;
class PanelMain;
struct HudScreen;

// Also hands the controller the HUD's parts and lets the phone and the game text ask it what they need.
void BuildPhoneScreen(Node& ui, const HudScreen& hud, PanelMain& main);

}  // namespace gh
