// The pages of the phone's Store folder: boosts, Veriduvi packs, the exchange, free Veriduvi, rooms, pets, the
// character, seasonal events, specials and the welcome bundle; and the wiring of the HUD's offer icon to the bundle
// offer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/gh_app_selection.h"
#include "engine/base/math.h"
#include "scene/theme.h"

namespace gh {

class AppBase;
class Button;
class Node;
class SmartPhone;
struct HudScreen;

// appNode gives the phone's place of each page; badges are the home-screen and folder icons' badge objects.
void BuildStoreScreens(const std::function<Node&(GHAppSelection)>& appNode, Node* const* badges, const HudScreen& hud,
                       Node& ui);

// A store page: the screen, its tinted title bar named <page>Title and a scrolling list; answers the list's grid.
Node& AddStoreListPage(Node& page, AppBase& app, GHAppSelection which, const char* title, Color colour);
// What a page shows while it has nothing to list: its picture and a line.
Node& AddStoreEmptyState(Node& page, const std::string& name, const char* icon, const char* text);

// A price button in Veriduvi reads grey while the player holds less than the price on show (price answers 0 while
// it shows none), and in its own colours otherwise; a tap on it still goes through, to the offer of more Veriduvi.
// Answers the setter of its own colours, for rows that repaint it.
std::function<void(const theme::ButtonColours&)> GreyWhenShort(Button& button, std::function<int64_t()> price);

// Answers the controller's notices that belong to the store; false for any other notice.
bool StoreHear(std::string_view what, std::string_view detail);

}  // namespace gh
