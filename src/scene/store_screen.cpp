/*
 * Builds the store's pages on the phone and passes named store messages on to the objects they
 * concern. BuildStoreScreens runs one builder per page; most of these add the page's component,
 * lay out an empty scrolling grid and give the component a function that makes one row. Rows
 * appear when the component calls that function, and a row's buttons report back to the row's own
 * component. StoreHear works separately: it looks up the live instances by class and calls the
 * method that the message names.
 */
#include "scene/store_screen.h"

#include <cstdlib>

#include "core/hud/bundle_icon.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "economy/store/app_exchange.h"
#include "economy/store/app_get_deraravuv.h"
#include "economy/store/app_supercharge.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "events/app_free_stuff.h"
#include "events/calendar_rewards.h"
#include "events/welcome_bundle_manager.h"
#include "goals/store/app_store.h"
#include "goals/store/app_store_bundle.h"
#include "goals/store/app_store_events.h"
#include "goals/store/app_store_pets.h"
#include "goals/store/app_store_room.h"
#include "goals/store/app_store_special.h"
#include "goals/store/my_purchases.h"
#include "scene/build.h"
#include "scene/hud_screen.h"
#include "scene/phone_screen.h"
#include "scene/store_room_items_screen.h"

namespace gh {

namespace {

constexpr Vec2 kScreen{480, 710};
constexpr float kTitleHeight = 84;
constexpr Vec2 kRow{456, 108};
// A row is 108 high, which leaves a gap of 8 between neighbours.
constexpr float kRowStep = 116;
// With a page 710 high, the list runs from 265 down to -347: below the title at the top, and 8
// units short of the page's bottom edge.
constexpr float kListTop = kScreen.y / 2 - kTitleHeight - 6, kListBottom = -kScreen.y / 2 + 8;
constexpr Color kTileColour = Color::Rgb(0xe3f4ff);

constexpr TextStyle kRowTitle = theme::kRowName;
constexpr TextStyle kRowText{
    .weight = FontWeight::Bold, .size = 15, .color = theme::kSlate, .align = TextAlign::Left, .maxLines = 3};
constexpr TextStyle kRowAmount{
    .weight = FontWeight::Bold, .size = 24, .color = theme::kInk, .align = TextAlign::Left, .maxLines = 2};
constexpr TextStyle kTag{.weight = FontWeight::Bold,
                         .size = 12,
                         .color = theme::kCream,
                         .outlineColor = theme::kInk,
                         .outlineWidth = 1.5f,
                         .maxLines = 1};
constexpr TextStyle kEmpty{.weight = FontWeight::Bold, .size = 20, .color = theme::kSlate, .maxLines = 4};

// Finds the label by the child name "Caption" and dereferences it unchecked, so call it before
// that node is renamed.
Label& CaptionOf(Button& button) { return *button.node().Find("Caption")->Get<Label>(); }

// Maps the sprite names that a row's component uses to this theme's colours. An unknown name gives
// green. The references are to theme constants, so they stay valid after the call.
const theme::ButtonColours& ColoursOf(const std::string& sprite) {
  if (sprite == "Button-Red") return theme::kRedButton;
  if (sprite == "Button-Gray") return theme::kGreyButton;
  if (sprite == "Button-Blue") return theme::kBlueButton;
  return theme::kGreenButton;
}

struct ListPage {
  Node* grid = nullptr;
};

ListPage AddListPage(Node& page, AppBase& app, GHAppSelection which, const char* title, Color colour) {
  return {&AddStoreListPage(page, app, which, title, colour)};
}

}  // namespace

namespace {

// Keeps a button grey while the player has less Veriduvi than its price, and in its own colours
// otherwise. It sits on the button's node and compares anew at each step, so neither the code that
// changes the balance nor the code that changes the price has to tell it.
class VeriduviPriceFace : public Component {
 public:
  std::function<int64_t()> price;
  // The colours to go back to once the price can be paid. They are kept apart from what is
  // painted, so a button repainted while grey still comes back in its latest colours.
  theme::ButtonColours own = theme::kGreenButton;
  // Forces the next step to paint even if affordability hasn't changed. It starts true so that the
  // first step paints.
  bool stale = true;

  void Setup() override { EnableSteps(); }
  void Step(float) override {
    const PanelMain* main = PanelMain::InstanceIfAny();
    Button* button = node().Get<Button>();
    // The face may share its node with no button; then there is nothing to paint.
    if (!button) return;
    const int64_t cost = price ? price() : 0;
    // A price of 50 is short with 49 Veriduvi and affordable with exactly 50. A price of 0 or
    // less, or no PanelMain to read the balance from, never counts as short.
    const bool shortOf = main && cost > 0 && main->_currentVeriduvi < cost;
    // Steps run all the time, so the button is repainted just when the answer flips or new colours
    // have come in.
    if (!stale && shortOf == shortOf_) return;
    stale = false;
    shortOf_ = shortOf;
    PaintButton(*button, shortOf ? theme::kGreyButton : own);
  }

 private:
  bool shortOf_ = false;
};

}  // namespace

// From here on the button's colours belong to the face. A caller that wants other colours must use
// the returned painter, because a direct PaintButton would be overwritten the next time
// affordability flips. A caller content with green may drop the painter. The price function is
// called at every step, so it should be cheap and must stay valid as long as the button.
std::function<void(const theme::ButtonColours&)> GreyWhenShort(Button& button, std::function<int64_t()> price) {
  VeriduviPriceFace& face = button.node().Add<VeriduviPriceFace>();
  face.price = std::move(price);
  // The painter holds a handle, so it may be kept longer than the button; calling it then does
  // nothing.
  return [h = Handle<VeriduviPriceFace>(face)](const theme::ButtonColours& colours) {
    if (!h) return;
    h->own = colours;
    // Needed because the new colours alone don't change the affordability that Step compares;
    // without it Step would return early and the old colours would stay.
    h->stale = true;
    // Paints at once instead of a frame later. The time passed doesn't matter, since Step ignores
    // it.
    h->Step(0);
  };
}

// Lays out the part that the list pages share, fills in the component's Background, ScrollView and
// uiScrollView, and returns the grid's node, to which rows are added. The component has to be on
// the page already, as it is passed in.
Node& AddStoreListPage(Node& page, AppBase& app, GHAppSelection which, const char* title, Color colour) {
  // The title's node is named after the enum entry, so StoreSupercharge gives
  // "StoreSuperchargeTitle". Builders below look it up by that name under "TitleBar".
  AddAppPageBack(page, EnumName(which) + "Title", title, colour);
  app.Background = page.Find("PageBack")->Get<Sprite>();
  const float height = kListTop - kListBottom;
  Node& list = AddPanel(page, "List", {.depth = 63}).node();
  // The panel is centred between the two edges, at -41, because its clip and scroll area of 480 by
  // 612 are laid out around its own centre.
  list.SetPosition({0, (kListTop + kListBottom) / 2});
  list.Get<Panel>()->SetClip(Rect::Centered({0, 0}, {kScreen.x, height}));
  ScrollView& scroll = list.Add<ScrollView>();
  scroll.SetSize({kScreen.x, height});
  Node& rows = list.AddChild("Rows");
  scroll.SetContent(rows);
  Grid& grid = rows.Add<Grid>();
  grid.cell = {kRow.x, kRowStep};
  // Rows are ordered by node name, not by when they were added, so the names given to the row
  // builders decide the order on the page.
  grid.sort_by_name = true;
  // Puts the grid's origin on the window's top edge, 306 above its centre, so the first row begins
  // there and the rest follow below.
  rows.SetPosition({0, height / 2});
  app.ScrollView = &list;
  app.uiScrollView = &scroll;
  return rows;
}

// Returns the node that holds both the icon and the text, so a page can show or hide its empty
// state with one switch. The node is not hidden here.
Node& AddStoreEmptyState(Node& page, const std::string& name, const char* icon, const char* text) {
  Node& empty = page.AddChild(name);
  empty.SetPosition({0, -20});
  AddSprite(empty, "Icon", {.at = {0, 70}, .sprite = icon, .size = {120, 120}, .depth = 5});
  AddLabel(
      empty, name + "Text",
      {.at = {0, -50}, .size = {380, 110}, .text = text, .style = kEmpty, .overflow = TextOverflow::Wrap, .depth = 6});
  return empty;
}

namespace {

// The body of a row hangs below its origin, where the grid puts the row's top edge.
Node& RowBody(Node& row) {
  Node& body = row.AddChild("Body");
  // Half of 108, so the body's centre lies 54 below the row's origin and its card fills the cell
  // from the top.
  body.SetPosition({0, -kRow.y / 2});
  AddSliced(body, "Card", "ListRow", {}, kRow, 2);
  AddSliced(body, "Tile", "RowIconTile", {-176, 0}, {84, 84}, 3).SetColour(kTileColour);
  return body;
}

Sprite& RowIcon(Node& body) { return AddSprite(body, "Icon", {.at = {-176, 0}, .size = {72, 72}, .depth = 4}); }

// Makes the button of a row in the shared place on the right. The caption starts as "N/A" and is
// meant to be replaced through CaptionOf; the flag adds the Veriduvi icon for prices in that
// currency.
Button& PriceButton(Node& body, const std::string& name, bool veriduvi) {
  return AddButton(
      body, name,
      {.at = {160, -4}, .size = {128, 58}, .caption = "N/A", .icon = veriduvi ? "Veriduvi0000" : "", .depth = 20});
}

// ---- Boosts ----

MenuItemStoreSupercharge& MakeSuperchargeRow(Node& grid, const std::string& name) {
  Node& row = grid.AddChild(name);
  MenuItemStoreSupercharge& mi = row.Add<MenuItemStoreSupercharge>();
  Node& body = RowBody(row);
  mi.Icon = &RowIcon(body);
  mi.LabelName2 =
      &AddLabel(body, "Title", {.at = {-124, 28}, .size = {210, 28}, .style = kRowTitle, .pivot = {0, 0.5f}});
  mi.Name = &AddLabel(body, "Name", {.at = {-124, -14}, .size = {210, 56}, .style = kRowText, .pivot = {0, 0.5f}});
  // The money button and the Veriduvi button lie in exactly the same spot. The component gets both
  // nodes, so that it can show the one that fits the item and hide the other.
  Button& money = PriceButton(body, name + " Price", false);
  mi.ButtonPrice = &money;
  mi.goButtonPrice = &money.node();
  mi.LabelPrice = &CaptionOf(money);
  // PaintPrice is stored in the row's component, and the handle lets it outlive the button without
  // harm.
  Handle<Button> paint(&money);
  mi.PaintPrice = [paint](const std::string& sprite) {
    if (paint) PaintButton(*paint, ColoursOf(sprite));
  };
  Button& hb = PriceButton(body, name + " Hb", true);
  mi.goButtonHb = &hb.node();
  mi.LabelPriceHb = &CaptionOf(hb);
  // Reads the row's price afresh at each step, so a price set after the row is built is picked up.
  // The returned painter is dropped because this button keeps its default green.
  GreyWhenShort(hb, [&mi] { return static_cast<int64_t>(mi.Deraravuv); });
  // Both buttons end in the same Clicked, which takes no hint of which one was pressed; the row
  // has to know from its own state how it is paid for.
  money.OnClick(mi, [&mi] { mi.Clicked(); });
  hb.OnClick(mi, [&mi] { mi.Clicked(); });
  return mi;
}

void BuildSupercharge(Node& page) {
  AppSupercharge& app = page.Add<AppSupercharge>();
  ListPage list = AddListPage(page, app, GHAppSelection::StoreSupercharge, "BOOSTS", theme::kOrange);
  app.gridMenu = list.grid;
  // Found by the name that AddStoreListPage has just given the title, so this must come after
  // AddListPage; a wrong path would be dereferenced as null.
  app.LabelTitle = page.Find("TitleBar/StoreSuperchargeTitle")->Get<Label>();
  // No rows are made here: the grid stays empty until the component calls this.
  app.MakeRow = &MakeSuperchargeRow;
}

// ---- Veriduvi packs ----

MenuItemStoreDeraravuv& MakePackRow(Node& grid, const std::string& name) {
  Node& row = grid.AddChild(name);
  MenuItemStoreDeraravuv& mi = row.Add<MenuItemStoreDeraravuv>();
  Node& body = RowBody(row);
  mi.Icon = &RowIcon(body);
  mi.Name = &AddLabel(body, "Name", {.at = {-124, 22}, .size = {200, 34}, .style = kRowAmount, .pivot = {0, 0.5f}});
  mi.LabelDesc = &AddLabel(body, "Desc", {.at = {-124, -20}, .size = {170, 44}, .style = kRowText, .pivot = {0, 0.5f}});
  // The tag lies over the lower edge of the icon tile. Its node is handed over as goValue and its
  // text as LabelValue, so the component can hide the tag as a whole or just change the words.
  Node& tag = AddBox(body, "Tag",
                     {.at = {-176, -44},
                      .size = {96, 22},
                      .colour = theme::kRed,
                      .radius = 8,
                      .outline = 2,
                      .lip = theme::kRedLip,
                      .lip_height = 2,
                      .depth = 6})
                  .node();
  mi.goValue = &tag;
  mi.LabelValue = &AddLabel(tag, "Value", {.at = {0, 1}, .size = {90, 18}, .style = kTag, .depth = 7});
  // The badge is kept as a node, not a sprite, because it is only switched on or off.
  mi.SpriteDozerSpecial =
      &AddSprite(body, "DozerBadge",
                 {.at = {70, -26}, .atlas = "ui", .sprite = "IconStore_Dozer", .size = {40, 40}, .depth = 6})
           .node();
  // Veriduvi packs are sold for money, so this button has no currency icon and no affordability
  // check against the Veriduvi balance.
  Button& buy = PriceButton(body, name + " Price", false);
  mi.LabelPrice = &CaptionOf(buy);
  buy.OnClick(mi, [&mi] { mi.Clicked(); });
  return mi;
}

void BuildPacks(Node& page) {
  AppGetDeraravuv& app = page.Add<AppGetDeraravuv>();
  ListPage list = AddListPage(page, app, GHAppSelection::StoreDeraravuv, "VERIDUVI", theme::kViolet);
  app.gridMenu = list.grid;
  app.LabelTitle = page.Find("TitleBar/StoreDeraravuvTitle")->Get<Label>();
  app.MakeRow = &MakePackRow;
}

// ---- Exchange ----

MenuItemStoreExchange& MakeExchangeRow(Node& grid, const std::string& name) {
  Node& row = grid.AddChild(name);
  MenuItemStoreExchange& mi = row.Add<MenuItemStoreExchange>();
  Node& body = RowBody(row);
  // The icon on the left is set by the row's component, while the small coin beside the amount is
  // fixed.
  mi.Icon = &RowIcon(body);
  AddSprite(body, "Coin", {.at = {-112, 16}, .sprite = "Coin", .size = {28, 28}, .depth = 5});
  mi.Name = &AddLabel(body, "Name", {.at = {-92, 16}, .size = {160, 44}, .style = kRowAmount, .pivot = {0, 0.5f}});
  AddLabel(
      body, "Rate",
      {.at = {-124, -28}, .size = {200, 22}, .text = "Grows with your income", .style = kRowText, .pivot = {0, 0.5f}});
  Node& tag = AddBox(body, "Tag",
                     {.at = {-176, -44},
                      .size = {96, 22},
                      .colour = theme::kGreen,
                      .radius = 8,
                      .outline = 2,
                      .lip = theme::kGreenLip,
                      .lip_height = 2,
                      .depth = 6})
                  .node();
  mi.goValue = &tag;
  // The wording is fixed here, so the component has just to show or hide the tag.
  mi.LabelValue =
      &AddLabel(tag, "Value", {.at = {0, 1}, .size = {90, 18}, .text = "BEST RATE", .style = kTag, .depth = 7});
  Button& buy = PriceButton(body, name + " Hb", true);
  mi.LabelPriceHb = &CaptionOf(buy);
  buy.OnClick(mi, [&mi] { mi.Clicked(); });
  return mi;
}

void BuildExchange(Node& page) {
  AppExchange& app = page.Add<AppExchange>();
  ListPage list = AddListPage(page, app, GHAppSelection::StoreExchange, "EXCHANGE", theme::kGreen);
  app.gridMenu = list.grid;
  app.LabelTitle = page.Find("TitleBar/StoreExchangeTitle")->Get<Label>();
  app.MakeRow = &MakeExchangeRow;
}

// ---- Free Veriduvi ----

MenuItemStoreFreeStuff& MakeFreeRow(Node& grid, const std::string& name, bool) {
  Node& row = grid.AddChild(name);
  MenuItemStoreFreeStuff& mi = row.Add<MenuItemStoreFreeStuff>();
  Node& body = RowBody(row);
  mi.Icon = &RowIcon(body);
  mi.Name = &AddLabel(body, "Name", {.at = {-124, 0}, .size = {200, 84}, .style = kRowTitle, .pivot = {0, 0.5f}});
  // Replaces the style given above with a smaller one that allows three lines, as this label fills
  // the whole height of the row.
  mi.Name->SetStyle(
      {.weight = FontWeight::Bold, .size = 18, .color = theme::kInk, .align = TextAlign::Left, .maxLines = 3});
  mi.LabelReward =
      &AddLabel(body, "Reward", {.at = {160, 36}, .size = {120, 20}, .text = "FREE", .style = theme::kSmall});
  mi.LabelReward2 =
      &AddLabel(body, "Reward2", {.at = {160, -42}, .size = {120, 18}, .text = "per day", .style = theme::kSmall});
  // Reward2 and Reward3 share one place under the button, so showing both at once would print them
  // over each other. Reward3 starts without text.
  mi.LabelReward3 = &AddLabel(body, "Reward3", {.at = {160, -42}, .size = {120, 18}, .style = theme::kSmall});
  Button& claim =
      AddButton(body, name + " Claim", {.at = {160, -6}, .size = {128, 58}, .caption = "GO!", .icon = "Veriduvi0000"});
  // The component can hide the claim button through this node; the row then still answers through
  // the press area below.
  mi.goReward = &claim.node();
  mi.LabelPriceHb = &CaptionOf(claim);
  // The row without a reward (more games) is pressed as a whole.
  Button& press = row.Add<Button>();
  // The press area covers the whole row. Its pivot is the middle of the top edge because the row's
  // origin lies there, unlike the body, whose origin is its centre.
  press.SetSize(kRow);
  press.SetPivot({0.5f, 1});
  // A gentler press than a small button needs, since the whole row is what shrinks.
  press.SetPressScale(0.98f);
  press.SetDepth(1);
  // The row and its claim button both lead to Clicked, so the component handles a press in the
  // same way wherever it lands.
  press.OnClick(mi, [&mi] { mi.Clicked(); });
  claim.OnClick(mi, [&mi] { mi.Clicked(); });
  return mi;
}

void BuildFreeStuff(Node& page) {
  AppFreeStuff& app = page.Add<AppFreeStuff>();
  ListPage list = AddListPage(page, app, GHAppSelection::StoreFreeStuff, "FREE STUFF", theme::kBlue);
  app.gridMenu = list.grid;
  app.LabelTitle = page.Find("TitleBar/StoreFreeStuffTitle")->Get<Label>();
  app.MakeRow = &MakeFreeRow;
}

// ---- Empty states, the room page and the character page ----

void BuildRoom(Node& page) {
  // This page differs from the other lists: the component gets a finished row, goMenuItem, instead
  // of a function that makes rows.
  AppStoreRoom& app = page.Add<AppStoreRoom>();
  ListPage list = AddListPage(page, app, GHAppSelection::StoreRoom, "ROOMS", theme::kOrange);
  app.gridMenu = list.grid;
  // The page's row template: a cat row, which this game never lists.
  Node& row = list.grid->AddChild("StoreRoom_Template");
  MenuItemStoreRoom& mi = row.Add<MenuItemStoreRoom>();
  Node& body = RowBody(row);
  mi.Icon = &RowIcon(body);
  mi.Name = &AddLabel(body, "Name", {.at = {-124, 20}, .size = {200, 28}, .style = kRowTitle, .pivot = {0, 0.5f}});
  mi.LabelName2 =
      &AddLabel(body, "Name2", {.at = {-124, -18}, .size = {200, 40}, .style = kRowText, .pivot = {0, 0.5f}});
  // Here the two price buttons stand one above the other, at 22 and -26, and are less high than on
  // other rows, so both can be on show together.
  Button& money = AddButton(body, "StoreRoom_Template Price", {.at = {160, 22}, .size = {128, 44}, .caption = "N/A"});
  mi.goButtonPrice = &money.node();
  mi.LabelPrice = &CaptionOf(money);
  Button& hb = AddButton(body, "StoreRoom_Template Hb",
                         {.at = {160, -26}, .size = {128, 44}, .caption = "50", .icon = "Veriduvi0000"});
  mi.goButtonHb = &hb.node();
  mi.LabelPriceHb = &CaptionOf(hb);
  // The clicks go to the page's component, which is handed the row, and not to the row itself.
  // There is a separate method for each way to pay.
  money.OnClick(app, [&app, &mi] { app.ClickedIAP(&mi); });
  hb.OnClick(app, [&app, &mi] { app.ClickedHb(&mi); });
  app.goMenuItem = &row;
  // Nothing here hides the template row or the empty state; the component holds both nodes for
  // that.
  app.labelEmpty = &AddStoreEmptyState(page, "StoreRoomEmpty", "App-Icon-StoreRoom",
                                       "New rooms are on their way.\nUnlock rooms with your Upgrades and Reinvests!");
}

MenuItemStoreChar& MakeCharRow(Node& grid, const std::string& name, bool) {
  Node& row = grid.AddChild(name);
  MenuItemStoreChar& mi = row.Add<MenuItemStoreChar>();
  Node& body = RowBody(row);
  mi.Icon = &RowIcon(body);
  // The look is the same offer every time, so the icon and the texts are fixed here. The button's
  // caption and Name2 are left to the component.
  mi.Icon->SetSprite("App-Icon-StoreCharacter");
  mi.Name = &AddLabel(
      body, "Name", {.at = {-124, 20}, .size = {200, 28}, .text = "New Look", .style = kRowTitle, .pivot = {0, 0.5f}});
  AddLabel(body, "Desc",
           {.at = {-124, -18},
            .size = {200, 40},
            .text = "Change your character's look and name",
            .style = kRowText,
            .pivot = {0, 0.5f}});
  mi.LabelName2 =
      &AddLabel(body, "Name2", {.at = {-124, -40}, .size = {200, 20}, .style = kRowText, .pivot = {0, 0.5f}});
  Button& hb = PriceButton(body, name + " Hb", true);
  mi.goButtonHb = &hb.node();
  mi.LabelPriceHb = &CaptionOf(hb);
  hb.OnClick(mi, [&mi] { mi.Clicked(); });
  return mi;
}

void BuildCharacter(Node& page) {
  AppStoreChar& app = page.Add<AppStoreChar>();
  ListPage list = AddListPage(page, app, GHAppSelection::StoreCharacter, "LOOKS", theme::kRed);
  app.gridMenu = list.grid;
  app.MakeRow = &MakeCharRow;
}

// ---- The bundle ----

constexpr const char* kBullets[] = {"80s Arcade room: 8 items", "Duruz, a fluffy pet", "150 Veriduvi",
                                    "A Windfall of coins", "Auto Miner 1.0"};

// Builds two faces of one page, the offer and the "no bundle" state, and then the manager of the
// offer, which also needs the HUD's icon. The page has no scrolling list, so it sets Background
// itself instead of through AddStoreListPage.
void BuildBundle(Node& page, const HudScreen& hud, Node& ui) {
  AppStoreBundle& app = page.Add<AppStoreBundle>();
  AddAppPageBack(page, "StoreBundleTitle", "BUNDLES", theme::kViolet);
  app.Background = page.Find("PageBack")->Get<Sprite>();

  Node& offer = AddPanel(page, "WelcomeBundle", {.depth = 63}).node();
  offer.SetPosition({0, -30});
  AddBox(offer, "Card", {.size = {440, 560}, .colour = kWhite, .lip = theme::kCardShadow, .lip_height = 6, .depth = 1});
  AddLabel(offer, "BundleName",
           {.at = {0, 248}, .size = {400, 40}, .text = "WELCOME BUNDLE", .style = theme::kHeading, .depth = 3});
  TextStyle timer = theme::kBody;
  timer.color = theme::kRed;
  // The time is a placeholder that the component replaces through labelTimer.
  app.labelTimer = &AddLabel(offer, "BundleTimer",
                             {.at = {0, 214}, .size = {300, 28}, .text = "48:00:00 left", .style = timer, .depth = 3});
  AddSprite(offer, "BundleGlow",
            {.at = {0, 130}, .sprite = "Glow", .size = {220, 160}, .colour = theme::kGold, .depth = 2});
  AddSprite(offer, "BundleChest", {.at = {0, 130}, .sprite = "BundleChest", .size = {168, 144}, .depth = 3});
  // The bullets go down in steps of 40, so the five texts stand at 30, -10, -50, -90 and -130. The
  // buy button is placed at -236 and doesn't move by itself, so leave room for it when adding
  // texts.
  float y = 30;
  for (const char* text : kBullets) {
    Node& bullet = offer.AddChild(std::string("Bullet ") + text);
    bullet.SetPosition({-150, y});
    AddSprite(bullet, "Star", {.sprite = "Star", .size = {26, 26}, .depth = 4});
    AddLabel(
        bullet, "Text",
        {.at = {24, 0},
         .size = {300, 30},
         .text = text,
         .style =
             {.weight = FontWeight::Bold, .size = 19, .color = theme::kInk, .align = TextAlign::Left, .maxLines = 1},
         .pivot = {0, 0.5f},
         .depth = 4});
    // Kept in the order of kBullets, so index 0 is the arcade room and index 4 the Auto Miner.
    // Reordering the texts shifts these indices.
    app.goBulletItems.emplace_back(&bullet);
    y -= 40;
  }
  Button& buy = AddButton(offer, "BundleBuy", {.at = {0, -236}, .size = {240, 62}, .caption = "BUY NOW", .depth = 20});
  app.labelBundlePrice = &CaptionOf(buy);
  // Renamed after CaptionOf has found it. In the other order the lookup for "Caption" would give
  // null and be dereferenced.
  app.labelBundlePrice->node().set_name("BundlePrice");
  buy.OnClick(app, &AppStoreBundle::Click_Buy);
  // The component is given both faces and chooses between them; neither is hidden here.
  app.welcomeBundleGO = &offer;
  app.noBudleGO =
      &AddStoreEmptyState(page, "NoBundle", "App-Icon-StoreBundle",
                          "No bundle is on offer right now.\nKeep mining: a special offer may come your way!");

  // The offer itself, with the HUD's icon and its own pointing hand.
  WelcomeBundleManager& manager = ui.AddChild("WelcomeBundle").Add<WelcomeBundleManager>();
  // The HUD may come without a place for the offer. The manager is then created all the same, with
  // no icon, hand or button attached.
  if (Node* place = hud.offerIcon) {
    if (BundleIcon* icon = place->Get<BundleIcon>()) {
      manager.bundleIconButton = icon;
      manager._sprHandPoint = icon->hand;
      // The offer's own hand points at the icon from its left, clear of the countdown under it.
      if (Sprite* hand = icon->hand.get()) {
        hand->node().SetPosition({-58, -34});
        hand->node().SetShown(false);
      }
    }
    // The icon proper is a child of the place that the HUD gives. It is looked up apart from the
    // BundleIcon component above, so either may be missing without affecting the other.
    if (Node* target = place->Find("OfferIcon")) {
      manager.bundleGO = target;
      if (Button* press = target->Get<Button>()) press->OnClick(manager, &WelcomeBundleManager::Click_HUDBundle);
    }
  }
}

}  // namespace

// Expects the nodes of the store's apps to exist, since appNode returns a reference, and badges to
// be indexed by the number of the app, with entries for the store's pages, the store folder and
// the casino. The pointers are copied into the components.
void BuildStoreScreens(const std::function<Node&(GHAppSelection)>& appNode, Node* const* badges, const HudScreen& hud,
                       Node& ui) {
  Node& folder = appNode(GHAppSelection::Store);
  if (AppStore* store = folder.Get<AppStore>()) {
    // Badges are found by the enum's number, so the array must follow the order of GHAppSelection.
    auto badge = [badges](GHAppSelection app) { return badges[int(app)]; };
    store->goBadgeCasino = badge(GHAppSelection::Casino);
    store->goBadgeDeraravuv = badge(GHAppSelection::StoreDeraravuv);
    store->goBadgeSupercharge = badge(GHAppSelection::StoreSupercharge);
    store->goBadgeFreeStuff = badge(GHAppSelection::StoreFreeStuff);
    store->goBadgePets = badge(GHAppSelection::StorePets);
    store->goBadgeCharacter = badge(GHAppSelection::StoreCharacter);
    store->goBadgeEvents = badge(GHAppSelection::StoreEvents);
    store->goBadgeSpecial = badge(GHAppSelection::StoreSpecial);
    store->goBadge = badge(GHAppSelection::Store);
  }
  BuildSupercharge(appNode(GHAppSelection::StoreSupercharge));
  BuildPacks(appNode(GHAppSelection::StoreDeraravuv));
  BuildExchange(appNode(GHAppSelection::StoreExchange));
  BuildFreeStuff(appNode(GHAppSelection::StoreFreeStuff));
  BuildRoom(appNode(GHAppSelection::StoreRoom));
  BuildCharacter(appNode(GHAppSelection::StoreCharacter));
  BuildBundle(appNode(GHAppSelection::StoreBundle), hud, ui);
  // Comes after the other builders but before the loop below, because it adds the components of
  // the pets, events and specials pages.
  BuildRoomItemStores(appNode, badges);
  // Runs last, when the pages have their components; a page without an AppBase is skipped. The
  // loop counts on the store's apps lying next to each other in the enum, from StoreDeraravuv to
  // StoreBundle. An entry added outside that range would get no badge here.
  for (int i = int(GHAppSelection::StoreDeraravuv); i <= int(GHAppSelection::StoreBundle); ++i)
    if (AppBase* page = appNode(GHAppSelection(i)).Get<AppBase>()) page->goBadge = badges[i];
}

// Returns true when the message is one of the store's, so a caller can offer the others elsewhere.
// True doesn't mean that something happened: "AppStoreSpecial.OnEraChange" is still taken when no
// specials page exists.
bool StoreHear(std::string_view what, std::string_view detail) {
  // Turns away other systems' messages before any instance is looked up. A message with a new
  // prefix must be let through here as well as given a branch below.
  if (!what.starts_with("AppStore") && !what.starts_with("AppSupercharge") && !what.starts_with("WelcomeBundle") &&
      !what.starts_with("CalendarRewards") && !what.starts_with("AppFreeStuff") && !what.starts_with("MyPurchases") &&
      what != "Store.Buy")
    return false;
  PanelMain* main = PanelMain::InstanceIfAny();
  // Any of these may be null, for instance before the screens are built, so the branches test the
  // one they use.
  AppStorePets* pets = AppStorePets::Instance();
  AppStoreSpecial* special = AppStoreSpecial::Instance();
  AppStoreEvents* events = AppStoreEvents::Instance();
  WelcomeBundleManager* bundle = WelcomeBundleManager::InstanceIfAny();
  if (what == "AppStoreBundle.NoBundle") {
    if (bundle) bundle->EndOffer();
  } else if (what == "AppStoreSpecial.UnlockArcade") {
    // The era change runs first and the list of items is refreshed after it, so the refresh works
    // from the new state.
    if (special) {
      special->OnEraChange();
      special->UpdateUpgradeItems();
    }
  } else if (what == "AppStorePets.UnlockDuruz") {
    // Same order as above: the page takes in the era change before the pet is unlocked.
    if (pets) {
      pets->OnEraChange();
      pets->UnlockPet(AppStorePets::PetIDs::Duruz, true);
    }
  } else if (what == "AppStoreSpecial.SpawnAllOfEventType") {
    if (special) special->SpawnAllOfEventType(AppStoreSpecial::SpecialEventID::Arcade);
  } else if (what == "AppStoreSpecial.SpecialSpeech") {
    if (special) special->SpecialSpeech(AppStoreSpecial::WBSpeechTypes::BundleBought, 1);
  } else if (what == "AppStoreSpecial.OnEraChange") {
    if (special) special->OnEraChange();
  } else if (what == "AppStoreSpecial.CheckNewItemsAlert") {
    if (special) special->CheckNewItemsAlert();
  } else if (what == "AppStoreEvents.OnEraChange") {
    if (events) events->OnEraChange();
  } else if (what == "AppStoreEvents.CheckNewItemsAlert") {
    if (events) events->CheckNewItemsAlert();
  } else if (what == "AppStorePets.OnEraChange") {
    if (pets) pets->OnEraChange();
  } else if (what == "AppSupercharge.OnAutoClickerPurchased") {
    // The detail is the name of a sku; a name that isn't in the enum is passed on as none.
    if (AppSupercharge* boosts = AppSupercharge::Instance())
      boosts->OnAutoClickerPurchased(EnumParse<IAPsku>(detail).value_or(IAPsku::none));
  } else if (what == "WelcomeBundleManager.ActivateBundle") {
    if (bundle) bundle->ActivateBundle();
  } else if (what == "CalendarRewards.CheckForRewards") {
    // Without a PanelMain there is no clock to ask, so the calendar is told that the time is
    // unknown instead of being given a made-up one.
    if (CalendarRewards* calendar = CalendarRewards::InstanceIfAny())
      calendar->CheckForRewards(main ? main->neighbours().ServerTime() : std::nullopt);
  } else if (what == "AppFreeStuff.ClaimURLRewardFinish") {
    // The copy into a string gives atoi the closing zero that a string_view doesn't promise. Text
    // that isn't a number becomes 0.
    if (AppFreeStuff* free = AppFreeStuff::Instance())
      free->ClaimURLRewardFinish(std::atoi(std::string(detail).c_str()));
  } else if (what == "MyPurchases.RestoredList") {
    // Called on the class and not on an instance, so restored purchases are taken in even when no
    // MyPurchases object exists yet.
    MyPurchases::AddRestored(std::string(detail));
  } else if (what == "AppStoreSpecial.UpdateUpgradeItems") {
    if (special) special->UpdateUpgradeItems();
  } else if (what == "AppFreeStuff.OnPushEnabled") {
    if (AppFreeStuff* free = AppFreeStuff::Instance()) free->OnPushEnabled();
  } else if (what == "AppFreeStuff.Debug_ResetAllFreeStuff") {
    if (AppFreeStuff* free = AppFreeStuff::Instance()) free->Debug_ResetAllFreeStuff();
  } else if (what == "AppFreeStuff.StartPushEnable") {
    if (AppFreeStuff* free = AppFreeStuff::Instance()) free->StartPushEnable({});
  } else if (what == "MyPurchases.ShowRestored") {
    if (MyPurchases* purchases = MyPurchases::InstanceIfAny()) purchases->ShowRestoredList();
  } else if (what == "Store.Buy" || what == "MyPurchases.Buy") {
    // "Sku_CoinDoubler InvestMakePerm" from a page, "Sku_CoinDoubler:SBSale" from a server campaign.
    const size_t cut = detail.find_first_of(" :");
    // Splits at the first space or colon. In "Sku_CoinDoubler:SBSale" the cut is at 15, so the sku
    // is the first 15 characters and the source is "SBSale". Without a separator the cut is npos,
    // and the whole detail is read as the sku.
    const auto sku = EnumParse<IAPsku>(detail.substr(0, cut));
    const auto source = cut == std::string_view::npos ? std::nullopt : EnumParse<IAPSource>(detail.substr(cut + 1));
    // An unknown sku buys nothing, although the message still counts as handled. A missing or
    // unknown source doesn't stop the purchase; it is recorded as none.
    if (MyPurchases* purchases = MyPurchases::InstanceIfAny(); purchases && sku)
      purchases->Buy(*sku, source.value_or(IAPSource::none));
  } else {
    // Reached by names that have a store prefix but no branch, such as "AppStore.Something"; the
    // caller learns that nobody here took them.
    return false;
  }
  return true;
}

}  // namespace gh
