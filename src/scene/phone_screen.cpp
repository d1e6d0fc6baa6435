/*
 * Builds the whole phone under the UI root: frame, status bar, home screen, one hidden page per
 * app, home button and preview bar. Each icon press goes to SmartPhone, which gets the app to open
 * and the icon's node as the sender. Icon builders also fill a badge array indexed by app number,
 * which is later copied into the phone's badge fields and passed to the store builder. The page
 * nodes must exist before the page builders run, and the icons before their badges are copied. At
 * the end the HUD's nodes are shared between the phone and the controller, and the game text, if
 * there is one, is wired to the controller.
 */
#include "scene/phone_screen.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/app_base.h"
#include "core/coin_source_type.h"
#include "core/coin_spawn_collider.h"
#include "core/game_text.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "core/smart_phone.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "events/shipping_box.h"
#include "goals/store/app_store.h"
#include "platform/config.h"
#include "presentation/apps/app_more.h"
#include "presentation/sound_manager.h"
#include "scene/build.h"
#include "scene/hud_screen.h"
#include "scene/investments_screen.h"
#include "scene/reinvest_screen.h"
#include "scene/store_screen.h"
#include "scene/time_travel_screen.h"
#include "scene/upgrades_screen.h"

namespace gh {

namespace {

// The screen sits 16 units in at the sides and the top and leaves 104 above the body's foot for the home button.
constexpr Vec2 kBodySize{512, 830}, kScreenSize{480, 710};
// In numbers: 415 - 16 - 355 = 44, so the screen spans -311 to 399 inside a body that spans -415
// to 415.
constexpr Vec2 kScreenAt{0, kBodySize.y / 2 - 16 - kScreenSize.y / 2};

// One row of an icon table. The app value does three jobs: it names the button's node, picks what
// a press opens and picks the badge slot.
struct IconSpec {
  GHAppSelection app;
  const char* sprite;
  const char* caption;
};

// Table order is screen order, left to right and then down. Nine entries at three columns make
// three full rows, at y 150, 18 and -114.
constexpr IconSpec kHomeIcons[] = {
    {GHAppSelection::Investments, "App-Icon-Investments", "Invest"},
    {GHAppSelection::Upgrades, "App-Icon-Mining", "Upgrades"},
    {GHAppSelection::Store, "App-Icon-Store", "Store"},
    {GHAppSelection::Achievements, "App-Icon-Achievements", "Awards"},
    {GHAppSelection::Casino, "App-Icon-Casino", "Casino"},
    {GHAppSelection::Social, "App-Icon-Social", "Social"},
    {GHAppSelection::TimeTravel, "App-Icon-TimeTravel", "Time Travel"},
    {GHAppSelection::CloudSave, "App-Icon-CloudSave", "Cloud Save"},
    {GHAppSelection::More, "App-Icon-More", "More"},
};

// Ten entries at four columns give rows of four, four and two. The last two stand under the first
// two columns, at x -168 and -56, not centred.
constexpr IconSpec kStoreIcons[] = {
    {GHAppSelection::StoreDeraravuv, "App-Icon-GetDeraravuv", "Veriduvi"},
    {GHAppSelection::StoreSupercharge, "App-Icon-Supercharge", "Boosts"},
    {GHAppSelection::StoreExchange, "App-Icon-Exchange", "Exchange"},
    {GHAppSelection::StoreFreeStuff, "App-Icon-FreeStuff", "Free Stuff"},
    {GHAppSelection::StoreRoom, "App-Icon-StoreRoom", "Rooms"},
    {GHAppSelection::StorePets, "App-Icon-StorePets", "Pets"},
    {GHAppSelection::StoreCharacter, "App-Icon-StoreCharacter", "Looks"},
    {GHAppSelection::StoreEvents, "App-Icon-StoreEvents", "Events"},
    {GHAppSelection::StoreSpecial, "App-Icon-StoreSpecial", "Specials"},
    {GHAppSelection::StoreBundle, "App-Icon-StoreBundle", "Bundles"},
};

// The table's size is also passed as the column count, so the icons stay in one centred row, here
// at x -56 and 56. A third entry would widen the row, not start a new one.
constexpr IconSpec kTimeTravelIcons[] = {
    {GHAppSelection::Reinvest, "App-Icon-ReInvest", "Reinvest"},
    {GHAppSelection::Tasks, "App-Icon-Tasks", "Tasks"},
};

// The MoreDebug entry has to stay in this table: BuildMorePage looks its icon up by name and uses
// the result at once.
constexpr IconSpec kMoreIcons[] = {
    {GHAppSelection::MoreSettings, "App-Icon-Settings", "Settings"},
    {GHAppSelection::MoreStats, "App-Icon-Stats", "Stats"},
    {GHAppSelection::MoreHelp, "App-Icon-Help", "Help"},
    {GHAppSelection::MoreDebug, "App-Icon-Debug", "Debug"},
};

// An entry's place in this list becomes its index in the phone's senders, so reordering the names
// changes which node each index gives.
constexpr const char* kSenders[] = {
    "SenderStore", "SenderStoreHb",     "SenderStoreExchange", "SenderStoreHelp",        "SenderAchievements",
    "SenderTasks", "SenderReinvest",    "SenderStats",         "SenderStoreSupercharge", "SenderStorePets",
    "SenderDebug", "SenderStoreEvents", "SenderCloudSave",     "SenderTimeTravel"};

constexpr TextStyle kIconCaption{.weight = FontWeight::Bold, .size = 15, .color = theme::kInk, .maxLines = 1};
// On the home screen's picture the names need an outline to stay readable.
constexpr TextStyle kHomeCaption{.weight = FontWeight::Bold,
                                 .size = 15,
                                 .color = theme::kCream,
                                 .outlineColor = theme::kInk,
                                 .outlineWidth = 2,
                                 .maxLines = 1};

// Centres the columns on x 0 and counts rows down from `top`, with 112 units between columns and
// 132 between rows. Index 5 in three columns from 150 is column 2, row 1: x = (2 - 1) * 112 = 112,
// y = 150 - 132 = 18. The float division matters for even counts: four columns start at (0 - 1.5)
// * 112 = -168.
Vec2 GridAt(int index, int columns, float top) {
  const int column = index % columns, row = index / columns;
  const float x = (static_cast<float>(column) - (columns - 1) / 2.f) * 112;
  return {x, top - static_cast<float>(row) * 132};
}

// One icon: a button named Open + the app's name that opens it, and a badge that starts hidden.
Button& AddIcon(Node& page, const IconSpec& spec, Vec2 at, SmartPhone& phone, Node*& badge,
                const TextStyle& caption = kIconCaption) {
  // The name is also a lookup key: the debug app's icon is found again as OpenMoreDebug.
  Node& node = page.AddChild("Open" + EnumName(spec.app));
  node.SetPosition(at);
  Button& button = node.Add<Button>();
  // Eight units less than the grid step each way, so the press areas of neighbouring icons don't
  // overlap.
  button.SetSize({104, 124});
  button.SetDepth(20);
  AddSprite(node, "Icon", {.at = {0, 14}, .sprite = spec.sprite, .size = {84, 84}, .depth = 21});
  AddLabel(node, "Caption", {.at = {0, -48}, .size = {108, 24}, .text = spec.caption, .style = caption, .depth = 22});
  // `badge` is a reference to the caller's pointer, so this assignment fills the caller's slot for
  // the app.
  badge =
      &AddSprite(node, "Badge", {.at = {36, 50}, .sprite = "PhoneBadgeAlert", .size = {30, 30}, .depth = 23}).node();
  badge->SetShown(false);
  // The handler runs long after this call, so it captures its own copy of the app value and
  // handles to the nodes, not the references passed in.
  GHAppSelection app = spec.app;
  Handle<Node> sender(&node);
  Handle<SmartPhone> shell(&phone);
  button.OnClick(phone, [shell, sender, app] {
    if (!shell) return;
    // These two apps have open methods of their own that take just the sender; the others share
    // the general one, which is told the app.
    if (app == GHAppSelection::StoreSpecial)
      shell->Click_OpenApp_StoreSpecial(sender.get());
    else if (app == GHAppSelection::StoreBundle)
      shell->Click_OpenApp_StoreBundles(sender.get());
    else
      shell->Click_OpenApp(app, sender.get());
  });
  return button;
}

// Links whose address is not set have no icon.
void AddLinkIcon(Node& page, const char* name, const char* sprite, const char* caption, Vec2 at,
                 const Setting<std::string>& address, SmartPhone& phone, void (SmartPhone::*click)()) {
  // The check comes before any node is made, so a link without an address, or a build without a
  // platform host, adds nothing for the grid to place.
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (!host || host->config().Get(address).empty()) return;
  Node& node = page.AddChild(name);
  node.SetPosition(at);
  Button& button = node.Add<Button>();
  button.SetSize({104, 124});
  button.SetDepth(20);
  AddSprite(node, "Icon", {.at = {0, 14}, .sprite = sprite, .size = {84, 84}, .depth = 21});
  AddLabel(node, "Caption", {.at = {0, -48}, .size = {108, 24}, .text = caption, .style = kIconCaption, .depth = 22});
  // A link calls a SmartPhone method directly; unlike an app icon it passes no sender and has no
  // badge.
  button.OnClick(phone, click);
}

// The More folder: its icons stand in a grid, so that the debug app's icon, shown only to developers, and the links
// whose addresses are set leave no gaps.
void BuildMorePage(Node& morePage, SmartPhone& phone, Node* (&badges)[kAppCount + 1]) {
  AppMore& more = morePage.Add<AppMore>();
  AddAppPageBack(morePage, "MoreTitle", "MORE", theme::kBlue);
  Node& icons = morePage.AddChild("MoreIcons");
  // The grid's origin is where GridAt puts the first of three columns, (-112, 170), and its cell
  // matches GridAt's steps, so this page lines up with the others.
  icons.SetPosition(GridAt(0, 3, 170));
  Grid& grid = icons.Add<Grid>();
  grid.direction = Grid::Direction::Down;
  grid.cell = {112, 132};
  grid.per_line = 3;
  more.goGrid = &icons;
  // The icons are created at position zero because the grid places them later.
  for (const IconSpec& spec : kMoreIcons) AddIcon(icons, spec, {}, phone, badges[static_cast<int>(spec.app)]);
  more.goDebugApp = icons.Find("OpenMoreDebug");
  more.goDebugApp->SetShown(false);
  AddLinkIcon(icons, "OpenMoreReddit", "App-Icon-Reddit", "Forum", {}, GameText::kForumUrl, phone,
              &SmartPhone::Click_OpenApp_MoreReddit);
  AddLinkIcon(icons, "OpenMoreMerch", "App-Icon-Merch", "Shop", {}, GameText::kMerchUrl, phone,
              &SmartPhone::Click_OpenApp_MoreMerch);
  // Runs last, once the link icons are in and the debug icon is hidden, so that the layout is
  // worked out from the final set.
  grid.Reposition();
}

// The phone, its apps and the game text read the play screen through the controller and its neighbours, and ask
// them for sounds and credits.
void WireToController(GameText& text, PanelMain& main) {
  // The handlers keep a handle and test it on each call, so an event that arrives after the
  // controller has gone does nothing.
  Handle<PanelMain> controller(&main);
  // The game text asks and this fills in its struct on the spot; no copy is kept here, so each
  // answer is current. Without a controller it returns early and the struct keeps the values it
  // came with.
  text.AskState.Subscribe(main, [controller](PlayScreenState& s) {
    PanelMain* m = controller.get();
    if (!m) return;
    PanelMainNeighbours& n = m->neighbours();
    s.popupShowing = n.PopupVisible();
    s.cardEventShowing = n.RandomEventVisible();
    s.offlinePopupShowing = n.OfflinePopupVisible();
    s.tapBuffRunning = m->_currentTapBuff != BuffTapType::none;
    // Both flags and the task number below come from the same tutorial answer. The number is
    // therefore either 4 or 0, with no step between.
    s.tutorialComplete = s.allowItems = n.TutorialDone();
    s.highestTaskCompleted = n.TutorialDone() ? 4 : 0;
    s.spawnGateOpen = m->GeneralSpawnItemCheck(true);
    s.spinDailyEnabled = m->_SpinDailyEnabled;
    s.charName = n.CharName();
    s.passiveBuffRunning = m->_currentPassiveBuff != BuffPassiveType::none;
    s.passiveBuffMod = m->_iPassiveBuffMod;
    // The finish time is on the scene's clock. Once it has passed, the difference turns negative,
    // so it is held at zero: a finish at 120 read at 125 gives 0, not -5.
    s.passiveBuffSecondsLeft = std::max(0.0, m->_timeBuffPassiveFinished - m->scene().time());
    s.ownsHbDoubler = m->_IAPHbDoubler;
    s.ownsCoinDoubler = m->_IAPCoinDoubler;
    s.ownsCoinDoubler2 = m->_IAPCoinDoubler2;
    s.isFirstPlay = m->_isFirstPlay;
    s.secondsSinceLastTouch = m->_timeIdleTimer;
    s.bottomBarYDelta = m->bottomBarYDelta;
  });
  // The popup layer shows the game text's prompts (a second listener here showed each of them twice).
  text.OnSound.Subscribe(main, [controller](const std::string& name) {
    if (controller) controller->neighbours().PlaySound(name);
  });
  text.OnEventEnsureTime.Subscribe(main, [controller](float seconds) {
    if (controller) controller->EventEnsureTime(seconds);
  });
  text.OnHiddenVeriduviPaid.Subscribe(main, [controller](Node* from) {
    if (controller)
      controller->SpawnCoin(CoinSourceType::HiddenHb, PanelMain::SpawnMode::spawnVeriduvi, 1, from, 0, true, true);
  });
  // The two values travel as one string, sku first, with a space between: "pack" and "shop" become
  // "pack shop".
  text.OnBuy.Subscribe(main, [controller](const std::string& sku, const std::string& place) {
    if (controller) controller->neighbours().Notify("Store.Buy", sku + " " + place);
  });
}

// While a room item is previewed the phone shrinks away and this bar takes the top bar's place: back to the app, or
// done with the phone.
Node& BuildPreviewBar(Node& ui, SmartPhone& phone) {
  // Depth 75 puts the bar above the phone's own panel at 60. It hangs from `ui`, not from the
  // phone, so it does not shrink with it.
  Node& bar = AddPanel(ui, "PreviewBar", {.depth = 75}).node();
  Sprite& back = AddSliced(bar, "PreviewBarBack", "Top-bar_Era1", {}, {720, 116}, 0);
  back.AnchorTo(Edge::Centre, 0, Edge::Top, 0);
  PlaceNow(back);
  AddLabel(back.node(), "PreviewTitle",
           {.at = {0, 6}, .size = {200, 40}, .text = "PREVIEW", .style = theme::kTitle, .depth = 3});
  AddButton(back.node(), "PreviewBack",
            {.at = {-170, 6}, .size = {150, 56}, .caption = "BACK", .colours = theme::kBlueButton, .depth = 4})
      .OnClick(phone, &SmartPhone::Click_PreviewBack);
  AddButton(back.node(), "PreviewDone", {.at = {170, 6}, .size = {150, 56}, .caption = "DONE", .depth = 4})
      .OnClick(phone, &SmartPhone::Click_PreviewDone);
  bar.SetShown(false);
  return bar;
}

}  // namespace

// Gives an app page its background, coloured bar and title. It returns the title label's node, not
// the page or the bar, so a caller can find or change the title.
Node& AddAppPageBack(Node& page, const std::string& titleName, const char* title, Color colour) {
  AddSliced(page, "PageBack", "PhoneScreen", {}, kAppPageSize, 1);
  // Half the bar's height, 42, is taken off the page's half height, which sets the bar flush with
  // the page's top edge.
  Sprite& bar = AddSliced(page, "TitleBar", "PhoneTitleBar", {0, kAppPageSize.y / 2 - 42}, {kAppPageSize.x, 84}, 2);
  bar.SetColour(colour);
  return AddLabel(bar.node(), titleName,
                  {.at = {0, -10}, .size = {420, 48}, .text = title, .style = theme::kTitle, .depth = 3})
      .node();
}

// Rebuilds the name that BuildPhoneScreen gives each app's place, so the two must change together.
// Numbers below 10 get a leading zero: 3 gives "App03_" and 12 gives "App12_", each followed by
// the enum name. The places exist only after BuildPhoneScreen has made them.
Node* AppPlace(Node& ui, GHAppSelection app) {
  const int i = static_cast<int>(app);
  return ui.FindDeep((i < 10 ? "App0" : "App") + std::to_string(i) + "_" + EnumName(app));
}

// The HUD's parts may be null; each is tested before it is used here, and otherwise passed on as
// it is.
void BuildPhoneScreen(Node& ui, const HudScreen& hud, PanelMain& main) {
  Node& root = AddPanel(ui, "Phone", {.depth = 60}).node();
  SmartPhone& phone = root.Add<SmartPhone>();
  // What the room does while the phone is up: no auto-tap, no box, no status labels, no snow; all back on closing.
  phone.OnPhoneOpening.Subscribe(phone, [] {
    // The sound manager and controller are looked up when the event fires, not when the screen is
    // built, and either may be absent.
    CoinSpawnCollider::StopAutoTap();
    ShippingBox::SetVisible(false);
    if (SoundManager* sound = SoundManager::InstanceIfAny()) sound->OnOpenPhone();
    if (PanelMain* controller = PanelMain::InstanceIfAny()) {
      controller->StatusLabelsHideOrEnd(true);
      controller->OnSnowStop();
    }
  });
  phone.OnPhoneClosed.Subscribe(phone, [] {
    // The box comes back even without a controller; the labels need one.
    ShippingBox::SetVisible(true);
    if (PanelMain* controller = PanelMain::InstanceIfAny()) {
      controller->OnClosePhone();
      controller->StatusLabelsHideOrEnd(false);
    }
  });
  Widget& anchor = root.AddChild("PhoneAnchor").Add<Widget>();
  anchor.SetSize({540, 0});
  // Centred in the room between the top bars and the screen's foot, which the bottom bar leaves while the phone is up.
  anchor.AnchorTo(Edge::Centre, 0, Edge::Centre, -65);
  PlaceNow(anchor);
  Node& place = anchor.node();

  Node& body = place.AddChild("PhoneBody");
  // Set before anything reads it: the body is placed with it here and the sender nodes further
  // down.
  phone._v3Home = {0, 0};
  body.SetPosition(phone._v3Home);
  AddSliced(body, "PhoneFrame", "PhoneBackdrop-Droid", {}, kBodySize, 0);
  Node& screen = body.AddChild("PhoneScreen");
  screen.SetPosition(kScreenAt);
  AddSliced(screen, "ScreenBack", "PhoneScreen", {}, kScreenSize, 0);
  // Eight units smaller than the screen each way, which leaves a rim of four on every side.
  AddSprite(screen, "Wallpaper", {.sprite = "PhoneWallpaper", .size = kScreenSize - Vec2{8, 8}, .depth = 1});

  // A panel of its own at depth 70 keeps the clock and battery above the app pages, which sit at
  // 61 and 62.
  Node& status = AddPanel(screen, "StatusBar", {.depth = 70}).node();
  AddSliced(status, "StatusShade", "PhoneStatusBar", {}, {kScreenSize.x, 28}, 80);
  status.SetPosition({0, kScreenSize.y / 2 - 16});
  TextStyle statusStyle{.weight = FontWeight::Bold,
                        .size = 15,
                        .color = theme::kCream,
                        .outlineColor = theme::kInk,
                        .outlineWidth = 1.5f,
                        .maxLines = 1};
  // The time is pinned by its left end and the battery by its right, each 18 units in from the
  // screen's edge, so longer text grows towards the middle.
  phone.LabelTime = &AddLabel(
      status, "LabelTime", {.at = {-222, 0}, .size = {100, 22}, .style = statusStyle, .pivot = {0, 0.5f}, .depth = 90});
  phone.LabelBattery =
      &AddLabel(status, "LabelBattery",
                {.at = {222, 0}, .size = {70, 22}, .style = statusStyle, .pivot = {1, 0.5f}, .depth = 90});
  phone.goAndroidTopBar = &status;

  // The home screen.
  Node& home = screen.AddChild("PhoneHomeScreen");
  AddLabel(home, "HomeTitle",
           {.at = {0, 290}, .size = {400, 40}, .text = "Glimmerphone", .style = theme::kTitle, .depth = 3});
  // Indexed by the app's enum value, which runs from 1 to kAppCount, hence the extra slot; slot 0
  // is unused by the apps. Slots start null and stay so for an app that gets no icon.
  Node* badges[kAppCount + 1] = {};
  for (int i = 0; i < static_cast<int>(std::size(kHomeIcons)); ++i)
    AddIcon(home, kHomeIcons[i], GridAt(i, 3, 150), phone, badges[static_cast<int>(kHomeIcons[i].app)], kHomeCaption);

  // A place for every app, named so that they sort in their order.
  Node& apps = screen.AddChild("Apps");
  phone.goAppsParent = &apps;
  // Uses the found node directly, so it may be called only after the loop below has made the
  // places, and its name must match the loop's.
  auto appNode = [&](GHAppSelection app) -> Node& {
    int i = static_cast<int>(app);
    return *apps.Find((i < 10 ? "App0" : "App") + std::to_string(i) + "_" + EnumName(app));
  };
  for (int i = 1; i <= kAppCount; ++i) {
    auto app = static_cast<GHAppSelection>(i);
    Node& node = apps.AddChild((i < 10 ? "App0" : "App") + std::to_string(i) + "_" + EnumName(app));
    // Every place starts hidden, so a freshly built phone shows its home screen.
    node.SetShown(false);
    // Over the home screen; a page grows over the folder it was opened from.
    node.Add<Panel>().SetDepth(IsFolder(app) ? 61 : 62);
  }
  Node* barInvestments = hud.bottomBar ? hud.bottomBar->Find("BarInvestments") : nullptr;
  BuildInvestmentsScreen(appNode(GHAppSelection::Investments), ui, barInvestments);
  Node& storePage = appNode(GHAppSelection::Store);
  storePage.Add<AppStore>();
  AddAppPageBack(storePage, "StoreTitle", "STORE", theme::kOrange);
  for (int i = 0; i < static_cast<int>(std::size(kStoreIcons)); ++i)
    AddIcon(storePage, kStoreIcons[i], GridAt(i, 4, 170), phone, badges[static_cast<int>(kStoreIcons[i].app)]);
  Node& travelPage = appNode(GHAppSelection::TimeTravel);
  AddAppPageBack(travelPage, "TimeTravelTitle", "TIME TRAVEL", theme::kViolet);
  // The folder's two icons sit in a row over the era cards.
  for (int i = 0; i < static_cast<int>(std::size(kTimeTravelIcons)); ++i)
    AddIcon(travelPage, kTimeTravelIcons[i], GridAt(i, static_cast<int>(std::size(kTimeTravelIcons)), 196), phone,
            badges[static_cast<int>(kTimeTravelIcons[i].app)]);
  BuildReinvestScreen(appNode(GHAppSelection::Reinvest));
  BuildTimeTravelScreen(travelPage, ui, hud.bottomBar ? hud.bottomBar->Find("BarTimeTravel") : nullptr);
  BuildMorePage(appNode(GHAppSelection::More), phone, badges);

  // The upgrades page is built only when the room has its items node; without one the app keeps
  // its place but gets no content.
  if (Node* roomItems = main.node().FindDeep("RoomItems"))
    BuildUpgradesScreen(appNode(GHAppSelection::Upgrades), *roomItems,
                        hud.bottomBar ? hud.bottomBar->Find("BarUpgrades") : nullptr);
  // Takes the lookup and the badge array, so it has to come after the places and the store
  // folder's icons are made.
  BuildStoreScreens(appNode, badges, hud, ui);

  // Copied only now because the slots are filled by the icon calls above: Tasks and Reinvest come
  // from the Time Travel page and StorePets from the Store page. Copied any earlier, those would
  // still be null.
  phone.goBadgeCasino = badges[static_cast<int>(GHAppSelection::Casino)];
  phone.goBadgeTasks = badges[static_cast<int>(GHAppSelection::Tasks)];
  phone.goBadgeAchievements = badges[static_cast<int>(GHAppSelection::Achievements)];
  phone.goBadgeReinvest = badges[static_cast<int>(GHAppSelection::Reinvest)];
  phone.goBadgeStore = badges[static_cast<int>(GHAppSelection::Store)];
  phone.goBadgeStorePets = badges[static_cast<int>(GHAppSelection::StorePets)];
  phone.goBadgeTimeTravel = badges[static_cast<int>(GHAppSelection::TimeTravel)];

  // The home button.
  Node& homeButton = body.AddChild("PhoneHome");
  // The centre is at -415 + 44 = -371, so the 64-unit button spans -403 to -339 and stays within
  // the strip below the screen, which ends at -311.
  homeButton.SetPosition({0, -kBodySize.y / 2 + 44});
  Button& homePress = homeButton.Add<Button>();
  homePress.SetSize({120, 64});
  homePress.SetDepth(20);
  homePress.OnClick(phone, &SmartPhone::Click_Home);
  phone.sprPhoneHome =
      &AddSprite(homeButton, "HomeSprite", {.sprite = "PhoneButtonClose", .size = {112, 60}, .depth = 21});

  // Bare nodes placed at the phone's home position under the anchor, not under the body, so moving
  // or scaling the body leaves them where they are.
  for (const char* name : kSenders) {
    Node& sender = place.AddChild(name);
    sender.SetPosition(phone._v3Home);
    phone.senders.emplace_back(&sender);
  }

  // The phone is given the body here, while the game text further down is given the root panel;
  // the two are different nodes.
  phone.goPhoneParent = &body;
  phone.HUDGO = hud.bottomBar;
  phone.goHUDMenuButton = hud.phoneButton ? &hud.phoneButton->node() : nullptr;
  phone.topBar = hud.topBar;
  phone.previewBar = &BuildPreviewBar(ui, phone);
  phone.phoneBadge = hud.phoneBadge;
  phone.phoneBadgeLabel = hud.phoneBadgeLabel;
  if (hud.taskButton) hud.taskButton->OnClick(phone, &SmartPhone::OnClick_TasksLabel);

  // The controller gets the same bottom and top bar nodes as the phone, so a change either makes
  // to them is seen by both.
  main._goBottomBar = hud.bottomBar;
  main._goTasksLabel = hud.taskBar;
  main._WidgetTaskParent = hud.taskBar ? hud.taskBar->parent() : nullptr;
  main._goBundleIcon = hud.offerIcon;
  main._goTopBar = hud.topBar;
  // The game text must already exist at this point, since nothing here tries again later; without
  // it the controller wiring and the back button are both skipped.
  if (GameText* text = GameText::InstanceIfAny()) {
    WireToController(*text, main);
    text->phoneParent = &root;
    text->_bundleVersion = main._bundleVersion;
    // The device's back button is heard through the UI system on the `ui` node itself and goes to
    // the game text, not straight to the phone.
    if (UiSystem* system = ui.Get<UiSystem>()) system->OnBack.Subscribe(*text, &GameText::OnDeviceBackButtonPressed);
  }
}

}  // namespace gh
