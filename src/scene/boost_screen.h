// The video boost: its button on the HUD and its window with the time left, a bar of the day and the watch button.
#pragma once

namespace gh {

class BoostPanel;
class Node;
struct HudScreen;

BoostPanel& BuildBoostScreen(Node& ui, const HudScreen& hud);

}  // namespace gh
