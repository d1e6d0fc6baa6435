#include "scene/offline_screen.h"

#include "events/offline_rewards.h"
#include "scene/build.h"

namespace gh {

namespace {

constexpr int kDepth = 800;  // over the phone and the HUD, under the popup queue (the "OOPS" popup goes on top)

// The ribbon and title that head both windows.
void AddHeading(Node& card, float top, std::string text, const theme::ButtonColours& colours) {
  AddBox(card, "Ribbon",
         {.at = {0, top},
          .size = {380, 64},
          .colour = colours.face,
          .radius = 20,
          .outline = theme::kOutline,
          .lip = colours.lip,
          .lip_height = 5,
          .highlight = 0.2f,
          .depth = 2});
  AddLabel(card, "Title",
           {.at = {0, top + 2}, .size = {340, 48}, .text = std::move(text), .style = theme::kTitle, .depth = 3});
}

TextStyle AmountStyle(float size, Color colour) {
  TextStyle style = theme::kTitle;
  style.size = size;
  style.color = colour;
  return style;
}

}  // namespace

OfflineRewards& BuildOfflineScreen(Node& ui) {
  Node& root = ui.AddChild("Offline");
  OfflineRewards& popup = root.Add<OfflineRewards>();
  Node& panel = root.AddChild("OfflinePopup");
  popup.panel = &panel;

  // The first window: what was earned, and the offer to double it.
  Node& main = AddWindow(panel, "OfflineMain", {.size = {472, 480}, .depth = kDepth});
  popup.goWindowMain = &main;
  AddHeading(main, 196, "Welcome back!", theme::kBlueButton);
  AddLabel(main, "OfflineIntro",
           {.at = {0, 130},
            .size = {420, 60},
            .text = "While you were away, your investments mined",
            .style = theme::kBody,
            .depth = 3});
  AddSprite(main, "OfflineCoin", {.at = {0, 64}, .sprite = "Coin", .size = {64, 64}, .depth = 6});
  popup.lblBitcoins =
      &AddLabel(main, "OfflineAmount",
                {.at = {0, 2}, .size = {400, 60}, .style = AmountStyle(40, theme::kGreenText), .depth = 3});
  popup.lblBitcoinDouble =
      &AddLabel(main, "OfflineOffer", {.at = {0, -58}, .size = {420, 40}, .style = theme::kHeading, .depth = 3});
  Button& watch =
      AddButton(main, "OfflineWatch",
                {.at = {0, -122}, .size = {300, 60}, .caption = "Watch & double", .colours = theme::kOrangeButton});
  watch.OnClick(popup, &OfflineRewards::Click_Watch);
  popup.ButtonEnabled = &watch.node();
  Button& starting =
      AddButton(main, "OfflineStarting",
                {.at = {0, -122}, .size = {300, 60}, .caption = "Starting...", .colours = theme::kGreyButton});
  starting.node().SetShown(false);
  popup.ButtonStartingAd = &starting.node();
  AddButton(main, "OfflineCollect", {.at = {0, -196}, .size = {300, 60}, .caption = "Collect"})
      .OnClick(popup, &OfflineRewards::Click_Close);

  // The second window, after a watched video: the single amount and the doubled one.
  // It shares the first window's dim, which stays while the first card makes way.
  Node& doubled =
      AddWindow(*main.parent(), "OfflineAdCollect", {.size = {472, 420}, .depth = kDepth + 1, .dim = false});
  popup.goWindowAdCollect = doubled.parent();
  doubled.parent()->SetShown(false);
  AddHeading(doubled, 164, "Doubled!", theme::kGreenButton);
  popup.lblAdBitcoins =
      &AddLabel(doubled, "OfflineSingle",
                {.at = {0, 90}, .size = {400, 44}, .style = AmountStyle(28, theme::kSlate), .depth = 3});
  AddLabel(doubled, "OfflineTimesTwo",
           {.at = {0, 46}, .size = {200, 36}, .text = "x 2", .style = theme::kHeading, .depth = 3});
  AddSprite(doubled, "OfflineDoubleCoin", {.at = {0, -10}, .sprite = "Coin", .size = {56, 56}, .depth = 6});
  popup.lblAdBitcoinsDouble =
      &AddLabel(doubled, "OfflineDoubled",
                {.at = {0, -66}, .size = {400, 60}, .style = AmountStyle(44, theme::kGreenText), .depth = 3});
  AddButton(doubled, "OfflineCollect", {.at = {0, -150}, .size = {300, 60}, .caption = "Collect"})
      .OnClick(popup, &OfflineRewards::Click_AdCollect);
  panel.SetShown(false);

  // The earlier claim icon, beside the character where coins rise.
  OfflineRewardsOld& old = root.Add<OfflineRewardsOld>();
  Button& claim = AddButton(root, "OfflineClaim",
                            {.at = {85, 30}, .size = {120, 56}, .caption = "CLAIM", .icon = "Coin", .depth = 30});
  claim.OnClick(old, &OfflineRewardsOld::Click_Claim);
  old.claimIcon = &claim.node();
  return popup;
}

}  // namespace gh
