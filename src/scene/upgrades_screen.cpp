/*
 * Lays out a page of nodes, hands the parts that change to an AppUpgrades component, and later
 * routes named notices back to it. The build keeps no state of its own: labels, buttons and
 * parents end up as pointers in AppUpgrades, and clicks are bound to its methods, so that
 * component is created before the widgets that refer to it. List rows aren't made during the
 * build; the component receives a function for making them. The badge belongs to a second
 * component on the room's node, which gets its own notices.
 */
#include "scene/upgrades_screen.h"

#include "core/panel_main.h"
#include "data/game_db.h"
#include "economy/upgrades/app_upgrades.h"
#include "economy/upgrades/badge_selector_upgrades.h"
#include "economy/upgrades/menu_item_upgrades.h"
#include "engine/ui/scroll_view.h"
#include "scene/build.h"
#include "scene/hud_screen.h"
#include "scene/room_item_row.h"

namespace gh {

namespace {

// The origin is the screen's centre and y points up, so the page runs from -240 to 240 across and
// from -355 to 355 in height, with kTop as its upper edge.
constexpr Vec2 kScreenSize{480, 710};
constexpr float kTop = kScreenSize.y / 2;
// The list's window in the same coordinates: 86 + 348 = 434 units tall.
constexpr float kListTop = 86, kListBottom = -348;
// The panel's button column counts in the layout's small units; this many of ours make one.
constexpr float kPanelUnit = 1.5f;

// Taken from the row look, so that the panel's name and the names in the rows change together.
constexpr TextStyle kRowName = kUpgradesRowLook.name;
constexpr TextStyle kEarning{
    .weight = FontWeight::Bold, .size = 17, .color = theme::kGreenText, .align = TextAlign::Left, .maxLines = 2};
constexpr TextStyle kPrice{
    .weight = FontWeight::Bold, .size = 22, .color = theme::kInk, .align = TextAlign::Left, .maxLines = 1};
constexpr TextStyle kSmallCaption{.weight = FontWeight::Bold,
                                  .size = 18,
                                  .color = theme::kCream,
                                  .outlineColor = theme::kInk,
                                  .outlineWidth = 2,
                                  .maxLines = 2};

Box& AddCard(Node& parent, std::string name, Vec2 at, Vec2 size) {
  return AddBox(
      parent, std::move(name),
      {.at = at, .size = size, .colour = kWhite, .outline = 0, .lip = theme::kCardShadow, .lip_height = 6, .depth = 1});
}

// Needs a button whose node has a "Caption" child with a Label on it; neither lookup is tested.
// Callers keep the label's address in AppUpgrades, so the caption must live as long as the
// component uses it.
Label& CaptionOf(Button& button) { return *button.node().Find("Caption")->Get<Label>(); }

// Has the signature that AppUpgrades stores in its MakeRow pointer. The look is filled in here, so
// the component passes only a parent and a name.
MenuItemUpgrades& MakeRow(Node& grid, const std::string& name) {
  return BuildRoomItemRow(grid, name, kUpgradesRowLook);
}

}  // namespace

void BuildUpgradesScreen(Node& app, Node& roomItems, Node* barButton) {
  AppUpgrades& upgrades = app.Add<AppUpgrades>();
  upgrades.RoomItemsParent = &roomItems;
  upgrades.panelUnit = kPanelUnit;
  upgrades.ResetPosition = false;
  upgrades.MakeRow = &MakeRow;
  upgrades.Background = &AddSliced(app, "Background", "PhoneScreen", {}, kScreenSize, 1);
  // The bar is 84 units tall, so a centre 42 below kTop makes it cover y 271 to 355, flush with
  // the screen's top.
  Sprite& bar = AddSliced(app, "TitleBar", "PhoneTitleBar", {0, kTop - 42}, {kScreenSize.x, 84}, 2);
  bar.SetColour(theme::kBlue);
  AddLabel(bar.node(), "UpgradesTitle",
           {.at = {0, -10}, .size = {420, 48}, .text = "UPGRADES", .style = theme::kTitle, .depth = 3});

  // The DorOzevo panel.
  Node& panel = app.AddChild("SoftwarePanel");
  // 84 clears the title bar, and 98 is half the 176-unit card plus a gap of 10. The centre lands
  // at 355 - 84 - 98 = 173 and the card covers y 85 to 261, ending about where the list begins at
  // 86. If the card's height changes, this offset and kListTop have to follow.
  panel.SetPosition({0, kTop - 84 - 98});
  AddCard(panel, "Card", {}, {456, 176});
  upgrades.labelColumn1 =
      &AddLabel(panel, "Column", {.at = {-80, 70}, .size = {280, 20}, .style = theme::kSmall, .depth = 3});
  AddSprite(panel, "Icon", {.at = {-184, 26}, .sprite = "App-Icon-Mining", .size = {60, 60}, .depth = 3});
  // A pivot of {0, 0.5} makes the position the label's left edge, so the name starts at x = -148,
  // just right of the icon, which ends at -154.
  upgrades.labelBMName = &AddLabel(
      panel, "SoftwareName", {.at = {-148, 30}, .size = {220, 50}, .style = kRowName, .pivot = {0, 0.5f}, .depth = 3});
  // A button with transparent colours spans x -228 to 8 of the panel, over the icon and the start
  // of the name, so pressing there opens the full view.
  AddButton(panel, "SoftwareInfo",
            {.at = {-110, 30}, .size = {236, 60}, .colours = {Color::Rgb(0, 0), Color::Rgb(0, 0)}, .depth = 2})
      .OnClick(upgrades, &AppUpgrades::FullView_Show);
  upgrades.labelBMEarning =
      &AddLabel(panel, "SoftwareEarning",
                {.at = {-214, -22}, .size = {280, 44}, .style = kEarning, .pivot = {0, 0.5f}, .depth = 3});
  upgrades.labelBMValue =
      &AddLabel(panel, "SoftwareValue", {.at = {-214, -22}, .size = {10, 10}, .style = kEarning, .depth = 3});
  // The coin and the price get a node of their own, so that AppUpgrades can handle the pair as one
  // through goBMPriceParent.
  Node& price = panel.AddChild("PriceGroup");
  price.SetPosition({-200, -64});
  upgrades.goBMPriceParent = &price;
  upgrades.sprCoinPrice = &AddSprite(price, "Coin", {.sprite = "Coin", .size = {28, 28}, .depth = 3}).node();
  upgrades.labelBMPrice = &AddLabel(
      price, "SoftwarePrice", {.at = {20, 0}, .size = {170, 30}, .style = kPrice, .pivot = {0, 0.5f}, .depth = 3});
  Button& help = AddButton(panel, "SoftwareHelp",
                           {.at = {34, -54}, .size = {48, 48}, .caption = "?", .colours = theme::kBlueButton});
  help.OnClick(upgrades, &AppUpgrades::Click_HelpMain);
  upgrades.sprButtonHelp = &help.node();
  // Only the column is placed here; the two buttons under it are created without a position of
  // their own.
  Node& column = panel.AddChild("ButtonColumn");
  column.SetPosition({140, 0});
  Button& buy = AddButton(column, "SoftwareBuy", {.size = {140, 56}, .caption = "UPGRADE"});
  buy.OnClick(upgrades, &AppUpgrades::Click_Dorozevo_Upgrade);
  // Three handles to the same button: its component, its node and its caption label.
  upgrades.upgradeButton = &buy;
  upgrades.goUpgradeButton = &buy.node();
  upgrades.labelBMUpgradeButton = &CaptionOf(buy);
  Button& autoMiner =
      AddButton(column, "SoftwareAutoMiner",
                {.size = {140, 56}, .caption = "AUTO\nMINER", .colours = theme::kOrangeButton, .style = kSmallCaption});
  autoMiner.OnClick(upgrades, &AppUpgrades::Click_AutoMiner);
  upgrades.goAutoMinerButton = &autoMiner.node();
  upgrades.labelAutoMiner = &CaptionOf(autoMiner);

  // The list.
  Node& list =
      AddPanel(app, "ScrollView",
               {.depth = 63, .clip = true, .clip_rect = Rect::Centered({}, {kScreenSize.x, kListTop - kListBottom})})
          .node();
  ScrollView& scroll = list.Add<ScrollView>();
  // Has to match the clip rectangle given to the panel above, or the area that scrolls and the
  // area that shows would differ.
  scroll.SetSize({kScreenSize.x, kListTop - kListBottom});
  scroll.SetPivot({0.5f, 0.5f});
  // The clip rectangle is centred on the node, so the node goes to the middle of the window, (86 -
  // 348) / 2 = -131. The content, placed 217 above that, then starts at 86, which is kListTop.
  list.SetPosition({0, (kListTop + kListBottom) / 2});
  Node& content = list.AddChild("Content");
  scroll.SetContent(content);
  // The cell comes from the same look that MakeRow uses, so the spacing follows when the row's
  // size is changed there.
  Grid& grid = content.Add<Grid>();
  grid.cell = kUpgradesRowLook.cell;
  // Rows hang down from the window's top edge.
  content.SetPosition({0, (kListTop - kListBottom) / 2});
  upgrades.gridMenu = &content;
  upgrades.ScrollView = &list;
  upgrades.uiScrollView = &scroll;

  // Lies over the lower end of the list: with its centre 34 above the window's bottom and a height
  // of 48, it leaves 10 units free beneath.
  Button& hint = AddButton(app, "UnlockedUpgrade",
                           {.at = {0, kListBottom + 34},
                            .size = {320, 48},
                            .caption = "NEW ITEM UNLOCKED!",
                            .colours = theme::kOrangeButton});
  hint.OnClick(upgrades, &AppUpgrades::Click_UpgradeUnlocked);
  upgrades.labelUnlockedUpgrade = &hint.node();
  hint.node().SetShown(false);

  // The full view, waiting beyond the app's right edge.
  Node& full =
      AddPanel(app, "FullView", {.depth = 64, .clip = true, .clip_rect = Rect::Centered({}, kScreenSize)}).node();
  // FullView is the fixed frame that clips, and FullViewBG is the part that moves inside it.
  // Everything visible hangs under the moving part, so one position change carries it all.
  upgrades.FullView = &full;
  Node& slide = full.AddChild("FullViewBG");
  Box& back = slide.Add<Box>();
  back.SetSize(kScreenSize);
  back.SetColour(theme::kParchment);
  back.radius = theme::kCardRadius;
  TouchArea& blocker = slide.AddChild("Blocker").Add<TouchArea>();
  blocker.SetSize(kScreenSize);
  blocker.SetDepth(0);
  upgrades.FullViewBG = &slide;
  Sprite& fullBar = AddSliced(slide, "FullViewTitleBar", "PhoneTitleBar", {0, kTop - 42}, {kScreenSize.x, 84}, 2);
  fullBar.SetColour(theme::kBlue);
  upgrades.labelFVTitle =
      &AddLabel(fullBar.node(), "FullViewTitle",
                {.at = {0, -10}, .size = {420, 48}, .text = "DOROZEVO", .style = theme::kTitle, .depth = 3});
  AddSprite(slide, "FullViewIcon", {.at = {0, 170}, .sprite = "App-Icon-Mining", .size = {110, 110}, .depth = 3});
  upgrades.labelFVLevel =
      &AddLabel(slide, "FullViewLevel", {.at = {0, 10}, .size = {420, 190}, .style = theme::kBody, .depth = 3});
  upgrades.labelFVLevelCost =
      &AddLabel(slide, "FullViewCost", {.at = {0, -110}, .size = {420, 36}, .style = theme::kHeading, .depth = 3});
  Button& fullBuy = AddButton(slide, "FullViewBuy", {.at = {0, -175}, .size = {220, 58}, .caption = "UPGRADE"});
  // The same handler as the panel's own buy button, so both lead to one purchase path.
  fullBuy.OnClick(upgrades, &AppUpgrades::Click_Dorozevo_Upgrade);
  upgrades.goFVButtonUpgrade = &fullBuy.node();
  upgrades.labelFVButtonUpgrade = &CaptionOf(fullBuy);
  AddButton(slide, "FullViewBack",
            {.at = {0, -260}, .size = {220, 58}, .caption = "BACK", .colours = theme::kRedButton})
      .OnClick(upgrades, &AppUpgrades::Click_FullView_Back);
  // One screen width to the right, the sliding part covers x 240 to 720 while the frame ends at
  // 240, so none of it lies inside the clip. The frame is hidden as well.
  slide.SetPosition({kScreenSize.x, 0});
  full.SetShown(false);

  // The badge is polled while the phone is away, so it lives with the room, which always shows.
  BadgeSelectorUpgrades& selector = roomItems.Add<BadgeSelectorUpgrades>();
  // Without a bar button the selector still exists, but no mark is made and goBadgeUpgrades is not
  // set here.
  if (barButton) {
    Node& mark = AddSprite(*barButton, "UpgradesBadge",
                           {.at = {36, 44}, .sprite = "PhoneBadgeAlert", .size = {30, 30}, .depth = 44})
                     .node();
    mark.SetShown(false);
    selector.goBadgeUpgrades = &mark;
  }
}

// The result tells whether the name is one of the six known here, not whether anything was done:
// if the app or the badge is absent, a known name still gives true and has no other effect.
bool UpgradesHear(std::string_view what, std::string_view detail) {
  AppUpgrades* app = AppUpgrades::Instance();
  BadgeSelectorUpgrades* badge = BadgeSelectorUpgrades::InstanceIfAny();
  if (what == "AppUpgrades.UpdateSoftwareDisplay") {
    if (app) app->UpdateSoftwareDisplay();
  } else if (what == "AppUpgrades.ReloadRoom") {
    if (app) app->ReloadRoom(true, true);
  } else if (what == "AppUpgrades.OnEraChange") {
    if (app) app->OnEraChange();
  } else if (what == "BadgeSelectorUpgrades.OnReset") {
    if (badge) badge->OnReset();
  } else if (what == "BadgeSelectorUpgrades.OnEraChange") {
    if (badge) badge->OnEraChange();
  } else if (what == "UpgradeEntry.UpdateMenuItems") {
    // The main panel is looked up only when the app exists. The loop doesn't stop at a match, so
    // entries sharing the name in detail are each updated, and an unknown name updates nothing.
    if (PanelMain* main = app ? PanelMain::InstanceIfAny() : nullptr)
      for (const UpgradeEntry& ue : main->gameDB()._dbUpgrade)
        if (ue.name == detail) app->UpdateMenuItems(ue);
  } else {
    return false;
  }
  return true;
}

}  // namespace gh
