#include "scene/news_ticker_screen.h"

#include "events/news_ticker.h"
#include "scene/build.h"
#include "scene/hud_screen.h"

namespace gh {

NewsTicker& BuildNewsTickerScreen(Node& ui, const HudScreen& hud) {
  Node& root = ui.AddChild("NewsTickerRoot");
  NewsTicker& ticker = root.Add<NewsTicker>();
  Node* line = hud.ticker;
  if (!line) return ticker;
  Label* label = line->Get<Label>();
  if (label) {
    // The line starts at its left edge and is as wide as its text; it passes under the NEWS tag.
    label->SetPivot({0, 0.5f});
    label->SetOverflow(TextOverflow::Wrap);
    ticker.Ticker = label;
  }
  if (Node* strip = line->parent()) {
    Node& tap = strip->AddChild("Ticker");
    Button& button = tap.Add<Button>();
    button.SetSize({720, 44});
    button.SetDepth(5);
    button.SetPressScale(1);
    button.OnClick(ticker, &NewsTicker::Click_Feed);
  }
  return ticker;
}

}  // namespace gh
