#include "scene/boost_screen.h"

#include "core/game_text.h"
#include "economy/boost/ad_boost.h"
#include "scene/build.h"
#include "scene/hud_screen.h"

namespace gh {

namespace {

constexpr int kDepth = 790;  // over the phone and the HUD, under the popups and the sponsor break
constexpr float kBarWidth = 360;

constexpr TextStyle kTimeLeft{.weight = FontWeight::Bold,
                              .size = 40,
                              .color = theme::kGreenText,
                              .outlineColor = theme::kCream,
                              .outlineWidth = 2,
                              .maxLines = 1};
constexpr TextStyle kButtonTag{.weight = FontWeight::Bold,
                               .size = 18,
                               .color = theme::kCream,
                               .outlineColor = theme::kInk,
                               .outlineWidth = 2.5f,
                               .maxLines = 1};

void BuildButton(const HudScreen& hud, BoostPanel& panel) {
  // Without a HUD node there is no button, but the window is still built and BoostPanel can be
  // opened by other means.
  if (!hud.hud) return;
  Node& place = hud.hud->AddChild("VideoBoostPlace");
  // The anchor goes on the place node and the button on its child, so the button can be moved or
  // scaled without disturbing the anchor.
  Widget& anchor = place.Add<Widget>();
  anchor.SetSize({96, 96});
  anchor.AnchorTo(Edge::Right, -58, Edge::Top, -196);
  PlaceNow(anchor);
  Node& node = place.AddChild("VideoBoostButton");
  Button& button = node.Add<Button>();
  button.SetSize({92, 92});
  button.SetDepth(30);
  button.OnClick(panel, &BoostPanel::OpenWindow);
  AddSprite(node, "VideoBoostArt", {.sprite = "VideoBoostButton", .size = {92, 92}, .depth = 31});
  AddLabel(node, "VideoBoostTag",
           {.at = {0, -46}, .size = {110, 24}, .text = "BOOST", .style = kButtonTag, .depth = 32});
}

}  // namespace

BoostPanel& BuildBoostScreen(Node& ui, const HudScreen& hud) {
  Node& root = ui.AddChild("Boost");
  BoostPanel& panel = root.Add<BoostPanel>();
  BuildButton(hud, panel);

  Node& card = AddWindow(root, "BoostWindow", {.size = {472, 560}, .depth = kDepth});
  // AddWindow returns the card, whose parent is the layer with the dim and the backdrop. The panel
  // needs both: the layer to show or hide the whole window, the card for the window itself.
  Node& layer = *card.parent();
  panel.Panel = &layer;
  panel.window = &card;
  // Dim and Backdrop are the names AddWindow gives its children; renaming them there would break
  // these lookups without an error.
  panel.backgroundTint = layer.Find("Dim");
  if (Node* outside = layer.Find("Backdrop"))
    if (TouchArea* area = outside->Get<TouchArea>())
      area->Released.Subscribe(panel, [h = Handle<BoostPanel>(panel)](const PointerEvent&, bool) {
        if (h) h->PressedExitButton();
      });

  AddBox(card, "Ribbon",
         {.at = {0, 254},
          .size = {360, 64},
          .colour = theme::kViolet,
          .radius = 20,
          .outline = theme::kOutline,
          .lip = theme::kVioletLip,
          .lip_height = 5,
          .highlight = 0.2f,
          .depth = 2});
  AddLabel(card, "BoostTitle",
           {.at = {0, 256}, .size = {320, 48}, .text = "VIDEO BOOST", .style = theme::kTitle, .depth = 3});
  AddButton(card, "BoostClose", {.at = {214, 252}, .size = {56, 56}, .caption = "X", .colours = theme::kRedButton})
      .OnClick(panel, &BoostPanel::PressedExitButton);
  AddSprite(card, "BoostArt", {.at = {0, 130}, .sprite = "BoostWindowArt", .size = {220, 160}, .depth = 4});
  AddLabel(card, "BoostText",
           {.at = {0, 10},
            .size = {420, 70},
            .text = "Watch a video to double your earnings for 4 more hours, up to a whole day!",
            .style = theme::kBody,
            .depth = 4});
  AddLabel(card, "BoostTimeCaption",
           {.at = {0, -46}, .size = {300, 26}, .text = "Boost time left", .style = theme::kSmall, .depth = 4});
  panel.timeLeftLabel =
      &AddLabel(card, "BoostTimeLeft", {.at = {0, -86}, .size = {360, 52}, .style = kTimeLeft, .depth = 4});
  AddSliced(card, "BoostBarTrack", "ProgressTrack", {-kBarWidth / 2, -136}, {kBarWidth, 26}, 4).SetPivot({0, 0.5f});
  // The fill starts at the full 360 and pivots on its left edge at -180, level with the track, so
  // narrowing it draws the right end back. The panel is told the full width below so that it can
  // work out a part of it.
  Sprite& fill = AddSliced(card, "BoostBarFill", "ProgressFill", {-kBarWidth / 2, -136}, {kBarWidth, 26}, 5);
  fill.SetPivot({0, 0.5f});
  panel.progressBar = &fill;
  panel.progressFullWidth = kBarWidth;
  AddLabel(card, "BoostBarEnd", {.at = {0, -164}, .size = {360, 22}, .text = "24 hours", .style = theme::kSmall});

  Button& watch =
      AddButton(card, "BoostWatch", {.at = {0, -220}, .size = {280, 64}, .caption = "Watch  +4h", .icon = "IconVideo"});
  watch.OnClick(panel, &BoostPanel::PressedWatchButton);
  panel.watchButton = &watch;
  // This group lies exactly where the watch button is. Its plate is 300 by 64 against the button's
  // 280 by 64, so it covers the button completely when shown. Its own order is plate 29, spinner
  // 30, text 31.
  Node& noAd = card.AddChild("BoostNoVideo");
  noAd.SetPosition({0, -220});
  AddSprite(noAd, "BoostNoVideoSpinner", {.at = {-120, 0}, .sprite = "Spinner", .size = {40, 40}, .depth = 30});
  AddBox(noAd, "BoostNoVideoBack", {.size = {300, 64}, .colour = theme::kGrey, .radius = 16, .depth = 29});
  AddLabel(noAd, "BoostNoVideoText",
           {.at = {20, 0}, .size = {220, 40}, .text = "No video yet...", .style = theme::kCaption, .depth = 31});
  panel.noAdAnim = &noAd;
  // Hiding the layer and not just the card also removes the dim and the backdrop, which would
  // otherwise go on taking taps over the screen.
  layer.SetShown(false);
  // While the window is open the back key is the window's: the play screen does not ask to close the game.
  if (GameText* words = GameText::InstanceIfAny())
    words->AskState.Subscribe(panel, [](PlayScreenState& state) { state.windowShowing |= BoostPanel::isActive(); });
  return panel;
}

}  // namespace gh
