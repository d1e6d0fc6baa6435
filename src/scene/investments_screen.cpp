/*
 * Builds two investment screens: the phone's Investments page, with its list, sliding detail panel
 * and alert badge, and the separate InvestmentsV2 screen. Both register a row template with the
 * scene under a name and give that name to their component, which can then make rows from it. The
 * builders only lay out nodes, store pointers in the components and connect presses to them; the
 * components hold the behaviour. InvestmentsHear passes named messages on to whichever of the
 * phone page's components exist.
 */
#include "scene/investments_screen.h"

#include "core/panel_main.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "economy/investments/app_investments.h"
#include "economy/investments/badge_selector_investments.h"
#include "economy/investments/investment_item_v2.h"
#include "economy/investments/investments_v2.h"
#include "economy/investments/menu_item_investments.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "scene/build.h"
#include "scene/hud_screen.h"

namespace gh {

namespace {

constexpr Vec2 kScreen{480, 710};
constexpr float kTitleHeight = 84;
constexpr Vec2 kRow{456, 108};
// The row height of 108 plus a gap of 8. The grid uses it as its cell height, so a change to the
// row height needs the same change here.
constexpr float kRowStep = 116;
// The list's window runs from under the title bar to just above the screen's foot.
constexpr float kListTop = kScreen.y / 2 - kTitleHeight - 6, kListBottom = -kScreen.y / 2 + 8;
// The same name registers a template and is handed to the component that asks for it, so both
// sides have to use these constants.
constexpr const char* kRowTemplate = "InvestmentRow";
constexpr const char* kItemV2Template = "InvestmentItemV2";

constexpr Color kTileColour = Color::Rgb(0xe3f4ff);

// The name, and under it the income line in its green tag.
constexpr TextStyle kRowName{
    .weight = FontWeight::Bold, .size = 20, .color = theme::kInk, .align = TextAlign::Left, .lineSpacing = 1.1f};
constexpr TextStyle kRowSmall{.weight = FontWeight::Bold, .size = 15, .color = theme::kSlate, .maxLines = 1};
constexpr TextStyle kRowCount{.weight = FontWeight::Bold, .size = 15, .color = theme::kInk, .maxLines = 1};
constexpr TextStyle kRowPrice{.weight = FontWeight::Bold,
                              .size = 21,
                              .color = kWhite,
                              .outlineColor = theme::kInk,
                              .outlineWidth = 2.5f,
                              .maxLines = 1};
// The lambda runs at compile time: it copies the theme's title style and changes one field, so
// later changes to the theme carry over.
constexpr TextStyle kFullViewTitle = [] {
  TextStyle style = theme::kTitle;
  style.maxLines = 1;
  return style;
}();
constexpr TextStyle kFullViewText{
    .weight = FontWeight::Bold, .size = 19, .color = theme::kInk, .align = TextAlign::Left, .lineSpacing = 1.05f};
constexpr TextStyle kFullViewNote{.weight = FontWeight::Bold, .size = 16, .color = theme::kSlate, .lineSpacing = 1.05f};
constexpr TextStyle kFullViewNoteLeft{
    .weight = FontWeight::Bold, .size = 16, .color = theme::kSlate, .align = TextAlign::Left, .lineSpacing = 1.05f};
constexpr TextStyle kItemV2Name = theme::kRowName;
constexpr TextStyle kItemV2Details{
    .weight = FontWeight::Bold, .size = 15, .color = theme::kGreenText, .align = TextAlign::Left, .lineSpacing = 0.8f};
// Two lines on the buy button; its second line is set smaller by a size tag against this size.
constexpr TextStyle kItemV2Action{.weight = FontWeight::Bold,
                                  .size = 40,
                                  .color = kWhite,
                                  .outlineColor = theme::kInk,
                                  .outlineWidth = 2.5f,
                                  .lineSpacing = 0.9f};
constexpr TextStyle kInitial{.weight = FontWeight::Bold, .size = 40, .color = theme::kBlueLip, .maxLines = 1};

// The green head of an Investments screen, with the phone's status bar drawn in.
Sprite& AddTitleBar(Node& page, std::string name) {
  // Centred at 313, which is 355 minus half of the bar's 84, so its top edge meets the top of the
  // page.
  Sprite& bar = AddSliced(page, std::move(name), "PhoneTitleBar", {0, kScreen.y / 2 - kTitleHeight / 2},
                          {kScreen.x, kTitleHeight}, 2);
  bar.SetColour(theme::kGreen);
  return bar;
}

// The scrolling window of rows under a title bar: a clipped panel with the scroll view, and the rows' node, laid
// out by a grid from the window's top.
struct ListParts {
  // These refer to nodes and components in the page's tree and own nothing, so they are valid only
  // as long as that tree is.
  Node& list;
  ScrollView& scroll;
  Node& rows;
};
ListParts AddRowList(Node& page, std::string name, int depth, std::string rowsName) {
  // The top is 355 - 84 - 6 = 265 and the bottom is -355 + 8 = -347, which gives a height of 612
  // and a centre of -41.
  const float height = kListTop - kListBottom;
  Node& list = AddPanel(page, std::move(name), {.depth = depth}).node();
  list.SetPosition({0, (kListTop + kListBottom) / 2});
  list.Get<Panel>()->SetClip(Rect::Centered({0, 0}, {kScreen.x, height}));
  ScrollView& scroll = list.Add<ScrollView>();
  scroll.SetSize({kScreen.x, height});
  Node& rows = list.AddChild(std::move(rowsName));
  scroll.SetContent(rows);
  // Moves the origin of the rows up by half the height, 306, to the window's top edge. On the page
  // that is -41 + 306 = 265, the same as kListTop.
  rows.SetPosition({0, height / 2});
  Grid& grid = rows.Add<Grid>();
  grid.cell = {kRow.x, kRowStep};
  return {list, scroll, rows};
}

// One row; the grid places its top edge, so everything hangs below the row's origin.
void BuildRow(Node& row) {
  Button& press = row.Add<Button>();
  press.SetSize(kRow);
  // With the pivot at the top edge the press area runs from 0 to -108, which matches the body
  // centred at -54 below.
  press.SetPivot({0.5f, 1});
  press.SetPressScale(0.98f);
  press.SetDepth(1);
  MenuItemInvestments& item = row.Add<MenuItemInvestments>();
  Node& body = row.AddChild("Body");
  body.SetPosition({0, -kRow.y / 2});
  AddSliced(body, "Card", "ListRow", {}, kRow, 2);
  AddSliced(body, "Tile", "RowIconTile", {-176, 0}, {84, 84}, 3).SetColour(kTileColour);
  item.Icon = &AddSprite(body, "Icon", {.at = {-176, 0}, .size = {72, 72}, .depth = 4});
  // Lies on the same spot as the icon, one depth higher, so that an initial can take the place of
  // a picture.
  item.iconStandIn = &AddLabel(body, "Initial", {.at = {-176, 0}, .size = {70, 60}, .style = kInitial, .depth = 5});
  item.Name =
      &AddLabel(body, "Name", {.at = {-122, 14}, .size = {222, 58}, .style = kRowName, .pivot = {0, 0.5f}, .depth = 6});
  AddSliced(body, "Track", "ProgressTrack", {-122, -29}, {206, 22}, 5).SetPivot({0, 0.5f});
  // The fill has the same box and left pivot as the track, so changing its width moves only the
  // right end. The count is centred at -19, the middle of the bar: -122 + 206 / 2.
  Sprite& fill = AddSliced(body, "Fill", "ProgressFill", {-122, -29}, {206, 22}, 6);
  fill.SetPivot({0, 0.5f});
  item.FgFill = &fill;
  item.Qty = &AddLabel(body, "Qty", {.at = {-19, -28}, .size = {200, 22}, .style = kRowCount, .depth = 7});
  item.Value = &AddLabel(body, "Value", {.at = {160, 29}, .size = {124, 22}, .style = kRowSmall, .depth = 6});
  item.priceTagIcon = &AddSliced(body, "PriceTag", "Button-Gray", {160, -14}, {120, 58}, 6);
  // Green comes first and grey second; the tag is built with the grey one.
  item.priceTagColors = {"Button-Green", "Button-Gray"};
  item.Price = &AddLabel(body, "Price", {.at = {160, -11.5f}, .size = {106, 34}, .style = kRowPrice, .depth = 7});

  Handle<MenuItemInvestments> handle(&item);
  // A press starts the hold that can keep buying, and the matching release must reach the item as
  // OnPress(false) to end it. The click is reported separately through Clicked.
  press.Pressed.Subscribe(item, [handle](Button&) {
    if (handle) handle->OnPress(true);
  });
  // A release ends the hold, and so does a drag that the list takes over (it arrives as a cancelled release).
  press.Released.Subscribe(item, [handle](Button&) {
    if (handle) handle->OnPress(false);
  });
  press.OnClick(item, [handle] {
    if (handle) handle->Clicked();
  });
}

// The detail panel: it slides in from the right over the list. Its texts say what an investment and its offline
// levels are; they are the same for every investment, so the screen writes them once.
void BuildFullView(Node& page, AppInvestments& app) {
  // At depth 64 the panel lies just above the list, which BuildInvestmentsScreen puts at 63. The
  // two values have to keep this order, or the rows would show over the details.
  Node& view = AddPanel(page, "InvestmentsFullView", {.depth = 64}).node();
  Sprite& slide = AddSliced(view, "FullViewBG", "PhoneScreen", {}, kScreen, 0);
  // Everything else in the panel hangs under this node. Since the app receives the same sprite as
  // FullViewBG, moving it slides the complete panel.
  Node& card = slide.node();
  // The panel takes the taps that land on it, so that none reaches the rows under it.
  TouchArea& cover = card.Add<TouchArea>();
  cover.SetSize(kScreen);
  // The lowest depth in the panel keeps the cover beneath the buttons, so they still get their own
  // presses.
  cover.SetDepth(0);

  Sprite& bar = AddTitleBar(card, "FullViewTitleBar");
  app.labelFVTitle =
      &AddLabel(bar.node(), "FullViewTitle",
                {.at = {56, -10}, .size = {320, 44}, .text = "INVESTMENT", .style = kFullViewTitle, .depth = 3});
  AddButton(bar.node(), "FullViewBack",
            {.at = {-176, -14}, .size = {104, 48}, .caption = "BACK", .colours = theme::kBlueButton, .depth = 4})
      .OnClick(app, &AppInvestments::Click_FullView_Back);

  // What one investment does, with the buy button under it.
  Node& about = AddSliced(card, "FullViewAbout", "ListRow", {0, 178}, {448, 168}, 2).node();
  AddSliced(about, "FullViewIconTile", "RowIconTile", {-152, 2}, {116, 116}, 3).SetColour(kTileColour);
  app.sprFVIcon = &AddSprite(about, "FullViewIcon",
                             {.at = {-152, 2}, .sprite = "App-Icon-Investments", .size = {96, 96}, .depth = 4});
  app.labelFVEarning = &AddLabel(about, "FullViewEarning",
                                 {.at = {-78, 26},
                                  .size = {290, 74},
                                  .text = "Each unit earns coins every second, and half as many while you are away.",
                                  .style = kFullViewText,
                                  .overflow = TextOverflow::Wrap,
                                  .pivot = {0, 0.5f},
                                  .depth = 4});
  app.labelFVQty = &AddLabel(about, "FullViewQty",
                             {.at = {-78, -44},
                              .size = {290, 44},
                              .text = "Hold a row of the list to keep buying.",
                              .style = kFullViewNoteLeft,
                              .overflow = TextOverflow::Wrap,
                              .pivot = {0, 0.5f},
                              .depth = 4});
  Button& buy = AddButton(card, "FullViewBuy", {.at = {0, 56}, .size = {260, 60}, .caption = "BUY ONE"});
  buy.OnClick(app, [h = Handle<AppInvestments>(app)] {
    if (h) h->Click_FullView_Buy();
  });
  app.goFVButtonBuy = &buy.node();
  app.buttonBuy = &buy;
  // The result of Find is used without a test, so this relies on AddButton making a child called
  // "Caption". The upgrade button below and the invest button of InvestmentsV2 rely on the same
  // name.
  app.labelButtonBuy = buy.node().Find("Caption")->Get<Label>();

  // The offline levels: bought one at a time with Deraravuv, and kept through a reinvest once made permanent.
  Node& offline = AddSliced(card, "FullViewOffline", "ListRow", {0, -112}, {448, 196}, 2).node();
  app.labelFVLevel =
      &AddLabel(offline, "FullViewLevel",
                {.at = {0, 66}, .size = {400, 32}, .text = "OFFLINE LEVELS", .style = theme::kHeading, .depth = 4});
  app.labelFVLevelCost = &AddLabel(offline, "FullViewLevelCost",
                                   {.at = {0, 28},
                                    .size = {360, 30},
                                    .text = "Up to level 5, each paid in Veriduvi",
                                    .style = kFullViewNote,
                                    .depth = 4});
  // The app gets both this parent and the button inside it, so it can hide the whole place or just
  // the button.
  Node& upgradeParent = offline.AddChild("FullViewUpgradeParent");
  upgradeParent.SetPosition({0, -40});
  Button& upgrade = AddButton(
      upgradeParent, "FullViewUpgrade",
      {.at = {0, 0}, .size = {260, 60}, .caption = "UPGRADE", .colours = theme::kBlueButton, .icon = "Veriduvi0000"});
  upgrade.OnClick(app, [h = Handle<AppInvestments>(app)] {
    if (h) h->Click_FullView_Upgrade();
  });
  app.goFVButtonUpgradeParent = &upgradeParent;
  app.goFVButtonUpgrade = &upgrade.node();
  app.labelFVButtonUpgrade = upgrade.node().Find("Caption")->Get<Label>();

  Button& perm = AddButton(card, "FullViewPerm",
                           {.at = {0, -256},
                            .size = {300, 60},
                            .caption = "MAKE PERMANENT",
                            .colours = theme::kVioletButton,
                            .icon = "IconSC_OfflinePermanent"});
  perm.OnClick(app, &AppInvestments::Click_FullView_MakePerm);
  app.goFVButtonPerm = &perm.node();
  app.labelFVTip = &AddLabel(card, "FullViewTip",
                             {.at = {0, -316},
                              .size = {420, 44},
                              .text = "A reinvest resets offline levels, unless they are permanent in this era.",
                              .style = kFullViewNote,
                              .overflow = TextOverflow::Wrap,
                              .depth = 3});
  // Hidden only after its contents are built; the app shows it again through FullView.
  view.SetShown(false);
  app.FullView = &view;
  app.FullViewBG = &slide;
}

}  // namespace

void BuildInvestmentsScreen(Node& page, Node& ui, Node* barButton) {
  // Registered before the component is added, so the template exists by the time the component can
  // ask for a row by its name.
  page.scene().AddTemplate(kRowTemplate, BuildRow);
  AppInvestments& app = page.Add<AppInvestments>();
  app.goMenuItem = kRowTemplate;
  app.Background = &AddSliced(page, "InvestmentsBack", "PhoneScreen", {}, kScreen, 0);
  Sprite& bar = AddTitleBar(page, "TitleBar");
  AddLabel(bar.node(), "InvestmentsTitle",
           {.at = {0, -10}, .size = {360, 48}, .text = "INVESTMENTS", .style = theme::kTitle, .depth = 3});
  AddButton(bar.node(), "InvestmentsHelp",
            {.at = {198, -16}, .size = {44, 44}, .caption = "?", .colours = theme::kBlueButton, .depth = 4})
      .OnClick(app, &AppInvestments::Click_HelpMain);

  ListParts parts = AddRowList(page, "InvestmentsList", 63, "Rows");
  Node& list = parts.list;
  ScrollView& scroll = parts.scroll;
  Node& rows = parts.rows;
  app.ScrollView = &list;
  app.uiScrollView = &scroll;
  app.gridMenu = &rows;
  // The detail panel needs the app component for its handlers and fields, so it cannot be built
  // before the component is added.
  BuildFullView(page, app);

  if (SmartPhone* phone = page.GetInParents<SmartPhone>())
    phone->AskBackHandled.Subscribe(app, [](bool& handled) {
      // The flag is shared by the listeners of this event. If another one has already handled the
      // back press, the app is not asked, so a single press does not act twice.
      if (!handled) handled = AppInvestments::OnDeviceBackButtonPressed();
    });

  // The selector hangs under ui and not under the page, so it does not disappear with the page and
  // can mark the bar button while the app is closed.
  Node& selector = ui.AddChild("InvestmentsBadgeSelector");
  BadgeSelectorInvestments& badge = selector.Add<BadgeSelectorInvestments>();
  // With no bar button there is no mark, and goBadgeInvestments keeps its initial value; the
  // selector itself is still created.
  if (barButton) {
    Node& mark = AddSprite(*barButton, "InvestmentsBadge",
                           {.at = {36, 44}, .sprite = "PhoneBadgeAlert", .size = {30, 30}, .depth = 44})
                     .node();
    // The mark starts hidden, and the selector reaches it through goBadgeInvestments.
    mark.SetShown(false);
    badge.goBadgeInvestments = &mark;
  }
}

// Returns true for each of the five names it knows, even when the component concerned does not
// exist and nothing happens. False means only that the name is not one of these. The detail is
// used by the row update alone, as the key of the row.
bool InvestmentsHear(std::string_view what, std::string_view detail) {
  AppInvestments* app = AppInvestments::Instance();
  BadgeSelectorInvestments* badge = BadgeSelectorInvestments::InstanceIfAny();
  if (what == "AppInvestments.OnEraChange") {
    if (app) app->OnEraChange();
  } else if (what == "AppInvestments.ForgetScroll") {
    if (app) app->_haveScrolledToSaved = false;
  } else if (what == "MenuItemInvestments.UpdateItem") {
    // A missing app and a row that RowOf does not find both end up as null here, and the message
    // is then dropped.
    if (MenuItemInvestments* row = app ? app->RowOf(std::string(detail)) : nullptr) row->UpdateItem();
  } else if (what == "BadgeSelectorInvestments.OnReset") {
    if (badge) badge->OnReset();
  } else if (what == "BadgeSelectorInvestments.OnEraChange") {
    if (badge) badge->OnEraChange();
  } else {
    return false;
  }
  return true;
}

// Adds the screen under the given parent and returns its component, which stays part of the node
// tree. The template has to be registered first, because the first item is made from it before
// this function returns.
InvestmentsV2& BuildInvestmentsV2Screen(Node& parent) {
  parent.scene().AddTemplate(kItemV2Template, [](Node& node) {
    InvestmentItemV2& item = node.Add<InvestmentItemV2>();
    Node& body = node.AddChild("Body");
    // The row's origin is its top edge, as in BuildRow, so the body hangs half a row, 54 units,
    // below it.
    body.SetPosition({0, -kRow.y / 2});
    AddSliced(body, "Card", "ListRow", {}, kRow, 2);
    AddSliced(body, "Tile", "RowIconTile", {-176, 0}, {84, 84}, 3).SetColour(kTileColour);
    item.Icon = &AddSprite(body, "Icon", {.at = {-176, 0}, .size = {72, 72}, .depth = 4});
    item.TextName = &AddLabel(
        body, "TextName", {.at = {-122, 28}, .size = {218, 28}, .style = kItemV2Name, .pivot = {0, 0.5f}, .depth = 6});
    item.TextDetails =
        &AddLabel(body, "TextDetails",
                  {.at = {-122, -14}, .size = {218, 56}, .style = kItemV2Details, .pivot = {0, 0.5f}, .depth = 6});
    item.TextPrice = &AddLabel(body, "TextPrice", {.at = {160, 34}, .size = {124, 24}, .style = kRowCount, .depth = 6});
    Button& invest =
        AddButton(body, "ButtonInvest",
                  {.at = {160, -12}, .size = {128, 70}, .caption = "Invest", .style = kItemV2Action, .depth = 6});
    item.ButtonInvest = &invest;
    item.TextButtonAction = invest.node().Find("Caption")->Get<Label>();
    invest.OnClick(item, &InvestmentItemV2::Click_Invest);
    // The item calls this with whether the player can afford the purchase, and the screen chooses
    // the colours. The handle covers a call made after the button is gone.
    item.PaintInvest = [handle = Handle<Button>(invest)](bool affordable) {
      if (handle) PaintButton(*handle, affordable ? theme::kGreenButton : theme::kGreyButton);
    };
  });
  Node& screen = parent.AddChild("InvestmentsV2");
  InvestmentsV2& v2 = screen.Add<InvestmentsV2>();
  v2.ItemRecipe = kItemV2Template;
  AddSliced(screen, "Back", "PhoneScreen", {}, kScreen, 0);
  Sprite& bar = AddTitleBar(screen, "TitleBar");
  v2.TextHeader =
      &AddLabel(bar.node(), "TextHeader", {.at = {0, -10}, .size = {440, 48}, .style = theme::kTitle, .depth = 3});

  // The items scroll in a layer just above whatever holds the screen.
  const Panel* holder = parent.GetInParents<Panel>();
  // The list takes the depth of the nearest panel above it plus one: 71 inside a panel at 70, or 1
  // when there is none. A fixed number could fall behind the panel that holds the screen.
  ListParts parts = AddRowList(screen, "InvestmentsV2List", (holder ? holder->depth() : 0) + 1, "Items");
  ScrollView& scroll = parts.scroll;
  // The first item is instantiated under this node and kept as ItemTemplate. If the scene returns
  // no node for the template, ItemTemplate is left as it was.
  Node& items = parts.rows;
  v2.scrollView = &scroll;
  // The screen names its first item after the first investment when it starts.
  if (Node* first = parent.scene().Instantiate(kItemV2Template, items, "Inv_Item"))
    v2.ItemTemplate = first->Get<InvestmentItemV2>();
  return v2;
}

}  // namespace gh
