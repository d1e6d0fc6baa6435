// The phone: its body and screen with the status bar, the home screen's icons, the three folder pages, a place for
// every app and the home button.
#pragma once

#include <string>

#include "core/gh_app_selection.h"
#include "engine/base/math.h"

namespace gh {

class Node;
class PanelMain;
struct HudScreen;

// Also hands the controller the HUD's parts and lets the phone and the game text ask it what they need.
void BuildPhoneScreen(Node& ui, const HudScreen& hud, PanelMain& main);

// The size of an app's page on the phone's screen.
inline constexpr Vec2 kAppPageSize{480, 710};
// The place of an app under the phone built in ui, or null before the phone is built.
Node* AppPlace(Node& ui, GHAppSelection app);
// An app page's ground and its title bar in the app's colour; returns the title's label node.
Node& AddAppPageBack(Node& page, const std::string& titleName, const char* title, Color colour);

}  // namespace gh
