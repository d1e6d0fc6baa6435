/*
 * Builds the achievement banner and the phone's Achievements page, then carries the game's
 * messages to the objects that run them. BuildAchievementsScreen creates the AchievementSystem
 * first, because the banner's parts and buttons are wired straight into it, and then fills the
 * page node that it finds by name. The builders make nodes and store them in the public fields of
 * AchievementSystem, AppAchievements and MenuItemAchieve; the behaviour lives in those classes.
 * Once the screen stands, AchievementBonus and AchievementsHear are the way in from outside: they
 * look the singletons up afresh and cope with a missing one.
 */
#include "scene/achievements_screen.h"

#include <string>

#include "core/game_text.h"
#include "core/gh_app_selection.h"
#include "core/panel_main.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "data/investment_entry.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "goals/achievements/achievement_system.h"
#include "goals/achievements/app_achievements.h"
#include "goals/achievements/menu_item_achieve.h"
#include "scene/build.h"
#include "scene/hud_screen.h"

namespace gh {

namespace {

// One name used twice: BuildPage registers BuildTile under it and BuildList hands it to the page
// as its tile template. The two uses must agree, or the page would ask for a template that was not
// registered.
constexpr const char* kTileTemplate = "AchievementTile";
constexpr Vec2 kScreen{480, 710};
constexpr float kTitleHeight = 84;
constexpr Vec2 kTile{100, 100};
// A cell is 112 for a tile of 100, so neighbours stand 12 apart. Half of that, the 6 of air, is
// left above the tile, and the other 6 remains below it.
constexpr float kCell = 112, kTileAir = 6;
constexpr int kColumns = 4;
// The detail card under the title bar, the reward strip under it, the grid below them and the era's points at the foot.
constexpr float kInfoY = 184, kRewardY = 78;
// Heights count from the page's centre, so a page 710 high runs from 355 down to -355. The list
// window is 96 + 292 = 388 high without a reward and 54 + 292 = 346 with one. The 42 given up at
// its top clears the reward strip, which spans 59 to 97.
constexpr float kListTop = 96, kListTopWithReward = 54, kListBottom = -292, kTotalY = -326;
constexpr Color kTitleColour = Color::Rgb(0xe89a3c);
constexpr Color kTileColour = Color::Rgb(0xfff1d2);
constexpr Color kRewardPlate = Color::Rgb(0x443763);

constexpr TextStyle kName{.weight = FontWeight::Bold, .size = 22, .color = theme::kInk, .maxLines = 1};
constexpr TextStyle kDesc{.weight = FontWeight::Bold, .size = 17, .color = theme::kSlate, .lineSpacing = 1.05f};
constexpr TextStyle kBarText{.weight = FontWeight::Bold, .size = 14, .color = theme::kInk, .maxLines = 1};
constexpr TextStyle kPoints{.weight = FontWeight::Bold,
                            .size = 20,
                            .color = theme::kCream,
                            .outlineColor = theme::kInk,
                            .outlineWidth = 2.5f,
                            .maxLines = 1};
constexpr TextStyle kReward{.weight = FontWeight::Bold, .size = 17, .color = theme::kCream, .maxLines = 1};
constexpr TextStyle kQuestion{.weight = FontWeight::Bold,
                              .size = 46,
                              .color = theme::kCream,
                              .outlineColor = theme::kInk,
                              .outlineWidth = 3,
                              .maxLines = 1};
constexpr TextStyle kTier{.weight = FontWeight::Bold,
                          .size = 14,
                          .color = theme::kCream,
                          .outlineColor = theme::kInk,
                          .outlineWidth = 1.5f,
                          .maxLines = 1};
constexpr TextStyle kBannerTitle{
    .weight = FontWeight::Bold, .size = 17, .color = theme::kRed, .align = TextAlign::Left, .maxLines = 1};
constexpr TextStyle kBannerText{
    .weight = FontWeight::Bold, .size = 19, .color = theme::kInk, .align = TextAlign::Left, .maxLines = 2};

// One tile. The grid places the node at the top of its cell, so everything hangs below it, with a little air.
void BuildTile(Node& tile) {
  Button& press = tile.Add<Button>();
  press.SetSize(kTile);
  // A pivot above 1 puts the node outside its own button: 1 + 6 / 100 = 1.06, so the tap area
  // starts 6 below the node and ends at 106. That must match the body below, which is centred at
  // -56 and covers the same span.
  press.SetPivot({0.5f, 1 + kTileAir / kTile.y});
  press.SetPressScale(0.94f);
  press.SetDepth(1);
  MenuItemAchieve& item = tile.Add<MenuItemAchieve>();
  item.Button = &press;
  Node& body = tile.AddChild("Body");
  body.SetPosition({0, -kTileAir - kTile.y / 2});
  AddSliced(body, "Back", "RowIconTile", {}, kTile, 2).SetColour(kTileColour);
  // The icon and the question mark share one spot, with the mark one depth higher so that it lies
  // over the icon. Both are left shown here; MenuItemAchieve gets hold of each.
  item.Icon = &AddSprite(body, "Icon", {.at = {0, 2}, .size = {78, 78}, .depth = 4});
  item.IconQ =
      &AddLabel(body, "Locked", {.at = {0, 2}, .size = {60, 60}, .text = "?", .style = kQuestion, .depth = 5}).node();
  item.goBadgeReward =
      &AddSprite(body, "Pays", {.at = {-36, 36}, .sprite = "Coin", .size = {28, 28}, .depth = 6}).node();
  Node& tier = body.AddChild("Tier");
  tier.SetPosition({30, -36});
  AddBox(tier, "Plate",
         {.size = {40, 26},
          .colour = theme::kViolet,
          .radius = 10,
          .outline = 2,
          .lip = theme::kVioletLip,
          .lip_height = 3,
          .depth = 6});
  // The numeral and the check mark also share a place, and even a depth, on the tier plate. The
  // plate and both marks hang from the Tier node, so hiding that node takes the whole badge away
  // at once.
  item.LabelBadge = &AddLabel(tier, "Numeral", {.at = {0, 1}, .size = {38, 22}, .style = kTier, .depth = 7});
  item.sprCheck =
      &AddSprite(tier, "Done", {.at = {0, 2}, .sprite = "CheckBox_Check", .size = {24, 24}, .depth = 7}).node();
  item.goBadgeParent = &tier;
  item.goBadgeAlert =
      &AddSprite(body, "Alert", {.at = {38, 38}, .sprite = "PhoneBadgeAlert", .size = {28, 28}, .depth = 8}).node();
  // Of the tile's parts this is the one that starts hidden, so a fresh tile shows no alert until
  // something turns it on.
  item.goBadgeAlert->SetShown(false);
  // The click holds a handle and tests it before the call, so it does nothing once the tile's item
  // is gone.
  press.OnClick(item, [h = Handle<MenuItemAchieve>(item)] {
    if (h) h->Clicked();
  });
}

// A labelled bar: its groove, its gold fill from the left and the text over both.
Node& AddBar(Node& parent, std::string name, Vec2 at, float width, Handle<Label>& label, Handle<Sprite>& fill) {
  Node& group = parent.AddChild(name);
  group.SetPosition(at);
  // Track and fill both start at -width / 2 and pivot on their left edge. For a width of 200 they
  // run from -100 to 100, and a later change of the fill's width moves its right end alone.
  AddSliced(group, "Track", "ProgressTrack", {-width / 2, 0}, {width, 22}, 5).SetPivot({0, 0.5f});
  Sprite& bar = AddSliced(group, "Fill", "ProgressFill", {-width / 2, 0}, {width, 22}, 6);
  bar.SetPivot({0, 0.5f});
  fill = &bar;
  // The text's node name comes from the bar's own name, so the three bars of the page get three
  // different label names, while their Track and Fill nodes are told apart by their parent. The
  // text is 8 narrower than the bar, which leaves 4 at each end.
  label = &AddLabel(group, name + "Text", {.at = {0, 1}, .size = {width - 8, 20}, .style = kBarText, .depth = 7});
  return group;
}

// Builds the detail card and the reward strip below it. The card is 164 high around 184, so it
// spans 102 to 266: just under the title bar, whose lower edge is at 271, and just above the
// strip, whose upper edge is at 97.
void BuildInfo(Node& page, AppAchievements& app) {
  Node& info = page.AddChild("AchievementsInfo");
  info.SetPosition({0, kInfoY});
  AddSliced(info, "Card", "ListRow", {}, {456, 164}, 3);
  app._LabelName =
      &AddLabel(info, "AchievementsName", {.at = {-30, 52}, .size = {370, 30}, .style = kName, .depth = 6});
  app._LabelDesc =
      &AddLabel(info, "AchievementsDesc",
                {.at = {-30, 6}, .size = {370, 52}, .style = kDesc, .overflow = TextOverflow::Wrap, .depth = 6});
  AddSprite(info, "PointsStar", {.at = {188, 30}, .sprite = "Star", .size = {70, 70}, .depth = 6});
  app._LabelPoints =
      &AddLabel(info, "AchievementsPoints", {.at = {188, 28}, .size = {46, 26}, .style = kPoints, .depth = 7});
  // Two bars of 200 centred at -108 and 108 cover -208 to -8 and 8 to 208. That leaves 16 between
  // them and 20 to each side of the 456 wide card.
  app._goProgressCurrent =
      &AddBar(info, "AchievementsTier", {-108, -48}, 200, app._LabelProgressCurrent, app._sprProgressCurrent);
  app._goProgressPoints =
      &AddBar(info, "AchievementsTierPoints", {108, -48}, 200, app._LabelProgressPoints, app._sprProgressPoints);
  app._PanelInfo = &info;
  // Both resting places start out equal, since the card has room above the strip either way. It is
  // the list that makes way for a reward, through the two clip rectangles set in BuildList.
  app.infoAtWithoutReward = app.infoAtWithReward = info.position();

  Node& reward = page.AddChild("AchievementsRewardBox");
  reward.SetPosition({0, kRewardY});
  AddBox(reward, "Plate", {.size = {440, 38}, .colour = kRewardPlate, .radius = 14, .outline = 2, .depth = 3});
  AddSprite(reward, "Coin", {.at = {-196, 0}, .sprite = "Coin", .size = {28, 28}, .depth = 4});
  app._LabelReward =
      &AddLabel(reward, "AchievementsReward", {.at = {14, 0}, .size = {380, 28}, .style = kReward, .depth = 4});
  app._goRewardBox = &reward;
  reward.SetShown(false);
}

// Builds the scrolling grid: a panel that clips, a scroll view on the same node and a content node
// that carries the grid. No tiles are made here; the page receives the template's name and the
// grid's node to fill.
void BuildList(Node& page, AppAchievements& app) {
  const float height = kListTop - kListBottom;
  Panel& list = AddPanel(page, "AchievementsList", {.depth = 63});
  list.node().SetPosition({0, (kListTop + kListBottom) / 2});
  // Clip rectangles are in the list's own space, whose origin is the middle of the full window, at
  // (96 - 292) / 2 = -98 on the page.
  app.clipWithoutReward = Rect::Centered({0, 0}, {kScreen.x, height});
  // The shorter window keeps its bottom edge and lowers its top. Its centre is (54 - 96) / 2 = -21
  // and its height 346, so it spans -194 to 152 in the list, which is -292 to 54 on the page.
  app.clipWithReward =
      Rect::Centered({0, (kListTopWithReward - kListTop) / 2}, {kScreen.x, kListTopWithReward - kListBottom});
  list.SetClip(app.clipWithoutReward);
  ScrollView& scroll = list.node().Add<ScrollView>();
  // The scroll view gets the full 388 height, whichever clip is in force; at this point the panel
  // uses the clip without a reward.
  scroll.SetSize({kScreen.x, height});
  Node& rows = list.node().AddChild("Tiles");
  scroll.SetContent(rows);
  Grid& grid = rows.Add<Grid>();
  grid.cell = {kCell, kCell};
  grid.per_line = kColumns;
  // The list keeps the grid's top at its window's top; across, the four columns are centred.
  rows.SetPosition({-kCell * (kColumns - 1) / 2, height / 2});
  app.ScrollView = &list.node();
  app.uiScrollView = &scroll;
  app._gridMenu = &rows;
  app._listPanel = &list;
  app._goItemTemplate = kTileTemplate;
}

void BuildPage(Node& page) {
  // The template is registered before the page component is added, so it is in place before
  // anything could ask for a tile.
  page.scene().AddTemplate(kTileTemplate, BuildTile);
  AppAchievements& app = page.Add<AppAchievements>();
  app.Background = &AddSliced(page, "AchievementsBack", "PhoneScreen", {}, kScreen, 0);
  Sprite& bar =
      AddSliced(page, "TitleBar", "PhoneTitleBar", {0, kScreen.y / 2 - kTitleHeight / 2}, {kScreen.x, kTitleHeight}, 2);
  bar.SetColour(kTitleColour);
  AddLabel(bar.node(), "AchievementsTitle",
           {.at = {0, -10}, .size = {420, 48}, .text = "ACHIEVEMENTS", .style = theme::kTitle, .depth = 3});
  BuildInfo(page, app);
  BuildList(page, app);
  AddBar(page, "AchievementsTotal", {0, kTotalY}, 420, app._LabelProgressTotal, app._sprProgressTotal);

  // The phone is looked for among the page's parents, so the page must already hang inside it.
  // Without one the page is still built, but does not scroll to a badge when its app is chosen.
  // The event fires for other apps too, hence the test on the selection.
  if (SmartPhone* phone = page.GetInParents<SmartPhone>())
    phone->OnAppTriggered.Subscribe(app, [h = Handle<AppAchievements>(app)](GHAppSelection which) {
      if (h && which == GHAppSelection::Achievements) h->ScrollToFirstAchievementBadge();
    });
}

// The banner rests off the screen's left edge, at one of two heights, and slides in by its fixed distance.
void BuildBanner(Node& ui, AchievementSystem& system) {
  Node& layer = AddPanel(ui, "AchievementBannerLayer", {.depth = 80}).node();
  // Three anchors are made on the left edge. The banner is a child of this one, at mid height; the
  // other two are bare markers handed to the system as places to move to.
  Widget& left = layer.AddChild("AchievementBannerEdge").Add<Widget>();
  left.AnchorTo(Edge::Left, 0, Edge::Centre, 0);
  PlaceNow(left);
  Widget& top = layer.AddChild("AchievementBannerTop").Add<Widget>();
  // With the phone up, the banner rests over the news strip and the app's title bar, clear of the app's rows.
  top.AnchorTo(Edge::Left, 0, Edge::Top, -60);
  PlaceNow(top);
  // On the play screen it rests just under the news strip, over the top of the wall: lower down it would hide the
  // floor's items and the pet.
  Widget& bottom = layer.AddChild("AchievementBannerBottom").Add<Widget>();
  bottom.AnchorTo(Edge::Left, 0, Edge::Top, -271);
  PlaceNow(bottom);

  constexpr Vec2 kSize{292, 86};
  Node& banner = left.node().AddChild("AchievementBanner");
  // The banner's centre starts at 6 + 146 - kSlide. After sliding right by kSlide it stands at
  // 152, with its left edge 6 inside the screen. Changing the banner's width keeps that margin,
  // but kSlide must stay large enough to hide the whole banner at rest.
  banner.SetPosition({6 + kSize.x / 2 - AchievementSystem::kSlide, 0});
  Sprite& plate = AddSliced(banner, "AchievementBannerPlate", "Container-PopupSimple", {}, kSize, 1);
  Button& press = plate.node().Add<Button>();
  press.SetSize(kSize);
  press.SetPressScale(0.97f);
  press.Pressed.Subscribe(system, [h = Handle<AchievementSystem>(system)](Button&) {
    if (h) h->OnPress(true);
  });
  system._Icon = &AddSprite(banner, "AchievementBannerIcon", {.at = {-104, 2}, .size = {60, 60}, .depth = 3});
  system._LabelTitle = &AddLabel(banner, "AchievementBannerTitle",
                                 {.at = {-66, 20}, .size = {196, 22}, .style = kBannerTitle, .pivot = {0, 0.5f}});
  system._LabelContents = &AddLabel(banner, "AchievementBannerText",
                                    {.at = {-66, -10}, .size = {196, 44}, .style = kBannerText, .pivot = {0, 0.5f}});
  // The close button straddles the banner's upper right corner. Its 44 square is scaled by 0.6 to
  // about 26, and the tap area belongs to the same node. It is deeper than the plate's button, so
  // that a tap on it need not count as a press of the banner.
  Button& close = AddButton(banner, "AchievementBannerClose",
                            {.at = {kSize.x / 2 - 6, kSize.y / 2 - 8},
                             .size = {44, 44},
                             .caption = "",
                             .colours = theme::kRedButton,
                             .icon = "ButtonX",
                             .depth = 6});
  close.node().SetScale(0.6f);
  close.OnClick(system, &AchievementSystem::Click_Close);
  system._goParent = &banner;
  system._WindowBG = &plate;
  system.goTopBos = &top.node();
  system.goTaskLabelPos = &bottom.node();
}

// Returns the first investment with exactly this name, or null when there is no PanelMain or no
// match. The pointer leads into the game's own table, not to a copy, so what a caller changes is
// changed for the game.
InvestmentEntry* InvestmentNamed(std::string_view name) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return nullptr;
  for (InvestmentEntry& ie : main->gameDB()._dbInvestments)
    if (ie.name == name) return &ie;
  return nullptr;
}

// The same search among the upgrades, but read-only: the entry is handed out as const.
const UpgradeEntry* RoomItemNamed(std::string_view name) {
  const PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return nullptr;
  for (const UpgradeEntry& ue : main->gameDB()._dbUpgrade)
    if (ue.name == name) return &ue;
  return nullptr;
}

}  // namespace

void BuildAchievementsScreen(Node& ui) {
  Node& host = ui.AddChild("Achievements");
  AchievementSystem& system = host.Add<AchievementSystem>();
  BuildBanner(ui, system);
  const int index = static_cast<int>(GHAppSelection::Achievements);
  // The page's name carries a two-digit index: 4 gives a name starting with App04_, 12 one
  // starting with App12_. The page must exist under the root by now and bear that name; otherwise
  // the page is skipped and the banner still works.
  if (Node* page = ui.FindDeep((index < 10 ? "App0" : "App") + std::to_string(index) + "_" +
                               EnumName(GHAppSelection::Achievements)))
    BuildPage(*page);

  // These subscriptions are made once, here, so a phone built later would not tell the banner that
  // it opened or closed.
  if (SmartPhone* phone = host.scene().Find<SmartPhone>()) {
    phone->OnPhoneOpenAsked.Subscribe(system, &AchievementSystem::OnPhoneOpen);
    phone->OnPhoneClosed.Subscribe(system, &AchievementSystem::OnPhoneClose);
  }
  if (GameText* text = GameText::InstanceIfAny())
    text->AskState.Subscribe(system, [](PlayScreenState& state) {
      const AchievementSystem* achievements = AchievementSystem::InstanceIfAny();
      state.achievementBadge = achievements && achievements->isBadgeVisible;
    });
}

// Yields 0, meaning no extra share, while no AchievementSystem exists, so callers can add it at
// any time.
double AchievementBonus() {
  AchievementSystem* system = AchievementSystem::InstanceIfAny();
  return system ? system->GetAwardBonuses() : 0;
}

// The result says whose message it was, not whether anything happened. A known message whose
// receiver is missing, or one with the right prefix but an unknown call, still gives true, so the
// caller does not offer it elsewhere.
bool AchievementsHear(std::string_view what, std::string_view detail) {
  constexpr std::string_view kSystem = "AchievementSystem.";
  // These two messages do not start with the system's prefix, so they must be matched before the
  // prefix test below turns them away.
  if (what == "AppAchievements.OnEraChange") {
    if (AppAchievements* app = AppAchievements::InstanceIfAny()) app->OnEraChange();
    return true;
  }
  if (what == "PanelMain.BadgeSetStatus") {
    if (SmartPhone* phone = SmartPhone::InstanceIfAny()) phone->BadgeSetStatus();
    return true;
  }
  if (!what.starts_with(kSystem)) return false;
  AchievementSystem* system = AchievementSystem::InstanceIfAny();
  // The message is ours even without a system to hear it, so it is dropped and reported as taken.
  if (!system) return true;
  const std::string_view call = what.substr(kSystem.size());
  if (call == "OnSecondCheck") {
    system->OnSecondCheck();
  } else if (call == "OnTapsPerSecond") {
    // The rate is read from PanelMain at this moment; the detail is not used for it.
    if (PanelMain* main = PanelMain::InstanceIfAny()) system->OnTapsPerSecond(main->_currentTapsPerSec);
  } else if (call == "OnBoxOpen") {
    system->OnBoxOpen();
  } else if (call == "OnSoftwarePurchase") {
    system->OnSoftwarePurchase();
  } else if (call == "OnUpgradeInv") {
    system->OnUpgradeInv();
  } else if (call == "OnLoseInvestment") {
    system->OnLoseInvestment();
  } else if (call == "OnResetGame") {
    system->OnResetGame();
  } else if (call == "OnPurchase") {
    // Here the detail is a name. One that matches no entry makes the call a no-op, as it does for
    // the two lookups that follow.
    if (InvestmentEntry* ie = InvestmentNamed(detail)) system->OnPurchase(*ie, false);
  } else if (call == "CheckUnlockInvestAchievement") {
    if (InvestmentEntry* ie = InvestmentNamed(detail)) system->CheckUnlockInvestAchievement(*ie, false);
  } else if (call == "OnSwitchRoomItem") {
    if (const UpgradeEntry* ue = RoomItemNamed(detail)) system->OnSwitchRoomItem(*ue);
  } else if (call == "ClearQueueAndClose") {
    AchievementSystem::ClearQueueAndClose();
  } else if (call == "Debug_LockEverything") {
    system->Debug_LockEverything();
  } else if (call == "SyncEverything") {
    system->SyncEverything();
  } else if (call == "UpdateParentPosition") {
    system->UpdateParentPosition();
  } else if (call == "OnPhoneClose") {
    system->OnPhoneClose();
  } else if (call == "ShowTask") {
    AchievementSystem::ShowTask(std::string(detail));
  } else if (call == "ShowInfo") {
    // "title|text"
    const size_t bar = detail.find('|');
    // The split is at the first bar: "A|B|C" gives the title "A" and the text "B|C". Without a
    // bar, substr with npos takes the whole detail as the title and the text is empty.
    AchievementSystem::ShowInfo(std::string(detail.substr(0, bar)),
                                bar == std::string_view::npos ? "" : std::string(detail.substr(bar + 1)));
  }
  return true;
}

}  // namespace gh
