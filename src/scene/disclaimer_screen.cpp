/*
 * Builds the start-up notice as a hidden overlay: a dark backdrop, a touch area over it, the coin
 * and an empty label for the text. The notice component sits on the overlay's root and receives
 * the panel and the label. A press anywhere on the layer goes to its OnClick. The root is returned
 * so that the consent screen can be given it.
 */
#include "scene/disclaimer_screen.h"

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "presentation/bitcoin_disclaimer.h"
#include "scene/build.h"
#include "scene/popup_screen.h"

namespace gh {

namespace {

constexpr int kDepth = 950;  // over the consent panel, under the popups

// The coin of the notice, drawn in the interface's own shapes: a gold disc, its rim and the diamond on its face.
void AddCoin(Node& parent, Vec2 at) {
  // Both discs are squares whose radius is half their side: 120 with 60 and 92 with 46, which
  // leaves a rim 14 wide. Depths 2, 3 and 4 stack rim, face and diamond above the touch area at 1.
  Node& coin = parent.AddChild("DisclaimerCoin");
  coin.SetPosition(at);
  AddBox(coin, "Rim",
         {.size = {120, 120},
          .colour = theme::kOrange,
          .radius = 60,
          .outline = theme::kOutline + 0.5f,
          .lip = theme::kOrangeLip,
          .lip_height = 6,
          .depth = 2});
  AddBox(coin, "Face", {.size = {92, 92}, .colour = theme::kGold, .radius = 46, .highlight = 0.25f, .depth = 3});
  Box& gem = AddBox(coin, "Gem",
                    {.size = {40, 40}, .colour = theme::kButter, .radius = 6, .outline = theme::kOutline, .depth = 4});
  // Turned by 45 degrees, the 40-unit square stands on its corner, about 57 units across before
  // scaling, well within the face's 92.
  gem.node().SetRotation(45);
  gem.node().SetScale({0.8f, 1.1f});
}

}  // namespace

Node& BuildDisclaimerScreen(Node& ui) {
  Node& root = ui.AddChild("DisclaimerOverlay");
  BitcoinDisclaimer& disclaimer = root.Add<BitcoinDisclaimer>();
  disclaimer.SetNeighbours(MakeGamePopupNeighbours());
  // Root and panel are hidden separately. Showing the returned root doesn't show the panel; that
  // is left to the notice, which holds it.
  root.SetShown(false);

  Panel& panel = AddPanel(root, "DisclaimerPanel", {.depth = kDepth, .modal = true});
  panel.node().SetShown(false);
  disclaimer.panel = &panel;
  // Far larger than the screen, so the layer needs no resizing when the window's shape changes.
  // The touch area has the same size and lies just above it, so presses beside the coin and text
  // count too.
  AddBox(panel.node(), "Backdrop", {.size = {4000, 4000}, .colour = theme::kBackdrop, .radius = 0, .depth = 0});
  Node& tap = panel.node().AddChild("Disclaimer");
  TouchArea& area = tap.Add<TouchArea>();
  area.SetSize({4000, 4000});
  area.SetDepth(1);
  area.Pressed.Subscribe(disclaimer, [&disclaimer](const PointerEvent&) { disclaimer.OnClick(); });

  AddCoin(panel.node(), {0, 300});
  TextStyle style = theme::kBody;
  style.size = 27;
  style.color = theme::kCream;
  style.align = TextAlign::Top;
  // Built without text, as the notice fills it in. The box reaches from 220 down to -340, and its
  // top lies 20 units under the coin's disc. Aligned to the top, lines that are added grow
  // downwards and leave the earlier ones in place.
  disclaimer.label =
      &AddLabel(panel.node(), "DisclaimerText",
                {.at = {0, -60}, .size = {460, 560}, .style = style, .overflow = TextOverflow::Wrap, .depth = 5});
  return root;
}

}  // namespace gh
