/*
 * Builds the Reinvest app's page on the phone and gives AppReinvest the widgets it updates. From
 * top to bottom the page holds a title bar, a summary card and a scrolling list, with a reveal
 * panel laid over the summary. The list starts empty: the app makes its rows through the MakeRow
 * hook and recolours buttons through PaintButton, so the look of both is decided here.
 */
#include "scene/reinvest_screen.h"

#include "economy/reinvest/app_reinvest.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "scene/build.h"
#include "scene/hud_screen.h"
#include "scene/room_item_row.h"

namespace gh {

namespace {

// Has the same numbers as kAppPageSize in phone_screen.h, so a change to one needs the other.
constexpr Vec2 kScreen{480, 710};
constexpr float kTitleHeight = 84;
// Measured from the page's centre: the bottom edge is at -355, so the list ends at -347 and is 299
// tall.
constexpr float kListTop = -48, kListBottom = -kScreen.y / 2 + 8;
constexpr Color kTeal = Color::Rgb(0x2bb7b9);

constexpr TextStyle kOnDark{.weight = FontWeight::Bold, .size = 18, .color = kWhite, .maxLines = 1};
constexpr TextStyle kOnDarkLeft{
    .weight = FontWeight::Bold, .size = 18, .color = kWhite, .align = TextAlign::Left, .maxLines = 1};
constexpr TextStyle kStatus{.weight = FontWeight::Bold, .size = 16, .color = kWhite, .lineSpacing = 1.05f};
constexpr TextStyle kBarText{.weight = FontWeight::Bold, .size = 14, .color = theme::kInk, .maxLines = 1};

// Returns the fill and passes the text label back through the last parameter. The fill is pinned
// by its left end, half the track's width of 200 to the left of the centre, so that it grows to
// the right: a bar at x = 110 has its track from 10 to 210 and its fill starting at 10.
Sprite& AddBar(Node& parent, const char* name, Vec2 at, Handle<Label>& label) {
  AddSliced(parent, std::string(name) + "Track", "ProgressTrack", at, {200, 22}, 5);
  Sprite& fill = AddSliced(parent, std::string(name) + "Fill", "ProgressFill", at - Vec2{100, 0}, {200, 22}, 6);
  fill.SetPivot({0, 0.5f});
  label = &AddLabel(parent, std::string(name) + "Text", {.at = at, .size = {190, 20}, .style = kBarText, .depth = 7});
  return fill;
}

}  // namespace

void BuildReinvestScreen(Node& page) {
  AppReinvest& app = page.Add<AppReinvest>();
  app.Background = &AddSliced(page, "ReinvestBack", "PhoneScreen", {}, kScreen, 0);
  Sprite& bar =
      AddSliced(page, "TitleBar", "PhoneTitleBar", {0, kScreen.y / 2 - kTitleHeight / 2}, {kScreen.x, kTitleHeight}, 2);
  bar.SetColour(kTeal);
  AddLabel(bar.node(), "ReinvestTitle",
           {.at = {0, -10}, .size = {360, 48}, .text = "REINVEST", .style = theme::kTitle, .depth = 3});
  AddButton(bar.node(), "ReinvestHelp",
            {.at = {198, -16}, .size = {44, 44}, .caption = "?", .colours = theme::kBlueButton, .depth = 4})
      .OnClick(app, &AppReinvest::Click_HelpMain);

  // The summary on a dark card, where the grey and white of its lines read well.
  Node& summary = page.AddChild("Summary");
  // The card is 300 tall, so it reaches from y = -34 to 266. That leaves 5 below the title bar,
  // whose lower edge is at 271, and 14 above the list's top at -48.
  summary.SetPosition({0, 116});
  AddBox(summary, "SummaryCard",
         {.size = {456, 300},
          .colour = theme::kPlum,
          .radius = theme::kCardRadius,
          .outline = theme::kOutline,
          .lip = theme::kInk,
          .lip_height = 4,
          .depth = 2});
  app.LabelCol1 = &AddLabel(summary, "ReinvestCount", {.at = {0, 124}, .size = {420, 26}, .style = kOnDark});
  Button& reinvest = AddButton(summary, "ReinvestButton", {.at = {0, 80}, .size = {280, 56}, .caption = "REINVEST"});
  reinvest.OnClick(app, &AppReinvest::Click_Reinvest);
  app.ButtonReinvest = &reinvest;
  app.LabelRIStatus = &AddLabel(summary, "ReinvestStatus", {.at = {0, 40}, .size = {420, 22}, .style = kOnDark});

  app.LabelCol2 = &AddLabel(summary, "UnlockProgressTitle",
                            {.at = {-210, 8}, .size = {200, 22}, .style = kOnDarkLeft, .pivot = {0, 0.5f}});
  // Each bar has a node of its own, so the app can hide its track, fill and text together while
  // the title to the left stays.
  Node& progress = summary.AddChild("UnlockProgress");
  app.goUnlockProgress = &progress;
  app.SpriteUnlockProgress = &AddBar(progress, "UnlockProgressBar", {110, 8}, app.LabelUnlockProgress);
  app.LabelCol3 = &AddLabel(summary, "UnlockedItemsTitle",
                            {.at = {-210, -24}, .size = {204, 22}, .style = kOnDarkLeft, .pivot = {0, 0.5f}});
  Node& all = summary.AddChild("UnlockAllProgress");
  app.goUnlockAllProgress = &all;
  app.SpriteUnlockAllProgress = &AddBar(all, "UnlockAllBar", {110, -24}, app.LabelUnlockAllProgress);

  app.LabelUnlockStatus =
      &AddLabel(summary, "UnlockStatus", {.at = {-210, -94}, .size = {220, 60}, .style = kStatus, .pivot = {0, 0.5f}});
  Button& reveal = AddButton(summary, "UnlockButton", {.at = {110, -94}, .size = {200, 56}, .caption = "UNLOCK!"});
  reveal.OnClick(app, &AppReinvest::Click_UnlockItem);
  app.ButtonUnlock = &reveal;
  app.goButtonUnlock = &reveal.node();
  app.LabelButtonUnlock = reveal.node().Find("Caption")->Get<Label>();
  // Occupies exactly the place of the unlock button above, so the two are alternatives and the app
  // has to show one at a time. Its caption is empty because the gem and the price label are laid
  // over its face instead.
  Button& early = AddButton(summary, "UnlockEarlyButton",
                            {.at = {110, -94}, .size = {200, 56}, .caption = "", .colours = theme::kVioletButton});
  early.OnClick(app, &AppReinvest::Click_UnlockNow);
  app.goButtonHBUnlock = &early.node();
  app.SpriteUnlockHb = &AddSprite(early.node(), "UnlockEarlyGem",
                                  {.at = {-44, 3}, .sprite = "Veriduvi0000", .size = {34, 31}, .depth = 24});
  app.LabelHBUnlock = &AddLabel(early.node(), "UnlockEarlyPrice",
                                {.at = {16, 3}, .size = {100, 30}, .style = theme::kCaption, .depth = 24});

  app.PaintButton = [](Button& button, bool green) {
    PaintButton(button, green ? theme::kGreenButton : theme::kGreyButton);
  };
  // The row is built under the grid node it is given, with the same look that supplies the grid's
  // cell size below. A different look in only one of the two places would make rows overlap or
  // drift apart.
  app.MakeRow = [](Node& grid, const std::string& name) -> MenuItemUpgrades& {
    return BuildRoomItemRow(grid, name, kRewardRowLook);
  };

  const float height = kListTop - kListBottom;
  Node& list = AddPanel(page, "ReinvestList", {.depth = 63}).node();
  // The panel is centred between the two edges, at y = -197.5, because its clip rectangle is
  // centred on its own origin.
  list.SetPosition({0, (kListTop + kListBottom) / 2});
  // Cuts off rows that scroll past the list's edges; without it they would be drawn over the
  // summary card.
  list.Get<Panel>()->SetClip(Rect::Centered({0, 0}, {kScreen.x, height}));
  ScrollView& scroll = list.Add<ScrollView>();
  scroll.SetSize({kScreen.x, height});
  Node& rows = list.AddChild("Rows");
  scroll.SetContent(rows);
  Grid& grid = rows.Add<Grid>();
  grid.cell = kRewardRowLook.cell;
  grid.sort_by_name = true;  // revealed items (AZ_) first
  // The rows start near the top of the clipped area: 299 / 2 - 4 = 145.5 above the list's centre,
  // which leaves a margin of 4.
  rows.SetPosition({0, height / 2 - 4});
  app.ScrollView = &list;
  app.uiScrollView = &scroll;
  app.gridMenu = &rows;

  // The reveal panel, which slides over the summary while the next item is drawn.
  Node& reveals = AddPanel(page, "ReinvestReveal", {.depth = 64}).node();
  Node& panel = reveals.AddChild("UnlockPanel");
  // Equals the y given to the summary node, so that the panel comes to rest centred on the card;
  // move the two together.
  app.unlockPanelY = 116;
  AddBox(panel, "UnlockPanelCard",
         {.size = {420, 240},
          .colour = theme::kNight,
          .radius = theme::kCardRadius + 4,
          .outline = theme::kOutline,
          .lip = theme::kInk,
          .lip_height = 5,
          .depth = 1});
  app._UnlockLabel = &AddLabel(panel, "UnlockPanelTitle",
                               {.at = {0, 88}, .size = {380, 34}, .text = "REVEALING...", .style = theme::kTitle});
  AddBox(panel, "UnlockIconTile",
         {.at = {0, -16},
          .size = {150, 150},
          .colour = theme::kCream,
          .radius = 24,
          .outline = theme::kOutline,
          .depth = 2});
  // Has no sprite yet, as the item to reveal is known only when the app draws it.
  app._UnlockIcon = &AddSprite(panel, "UnlockIcon", {.at = {0, -16}, .size = {128, 128}, .depth = 3});
  panel.SetShown(false);
  app._UnlockPanel = &panel;
}

}  // namespace gh
