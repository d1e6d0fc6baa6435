// The news ticker on the HUD's news strip: the scrolling line, and the tap on the strip that opens the latest news.
#pragma once

namespace gh {

class NewsTicker;
class Node;
struct HudScreen;

NewsTicker& BuildNewsTickerScreen(Node& ui, const HudScreen& hud);

}  // namespace gh
