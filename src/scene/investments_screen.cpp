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
constexpr float kRowStep = 116;
// The list's window runs from under the title bar to just above the screen's foot.
constexpr float kListTop = kScreen.y / 2 - kTitleHeight - 6, kListBottom = -kScreen.y / 2 + 8;
constexpr const char* kRowTemplate = "InvestmentRow";
constexpr const char* kItemV2Template = "InvestmentItemV2";

constexpr Color kTileColour = Color::Rgb(0xe3f4ff);
// Inline colour tags multiply the label's colour: this keeps the name dark and the income line green.
constexpr Color kRowNameColour = Color::Rgb(0x25603a);

constexpr TextStyle kRowName{
    .weight = FontWeight::Bold, .size = 20, .color = kRowNameColour, .align = TextAlign::Left, .lineSpacing = 1.1f};
constexpr TextStyle kRowSmall{.weight = FontWeight::Bold, .size = 15, .color = theme::kSlate, .maxLines = 1};
constexpr TextStyle kRowCount{.weight = FontWeight::Bold, .size = 15, .color = theme::kInk, .maxLines = 1};
constexpr TextStyle kRowPrice{.weight = FontWeight::Bold,
                              .size = 21,
                              .color = kWhite,
                              .outlineColor = theme::kInk,
                              .outlineWidth = 2.5f,
                              .maxLines = 1};
constexpr TextStyle kInitial{.weight = FontWeight::Bold, .size = 40, .color = theme::kBlueLip, .maxLines = 1};

// One row; the grid places its top edge, so everything hangs below the row's origin.
void BuildRow(Node& row) {
  Button& press = row.Add<Button>();
  press.SetSize(kRow);
  press.SetPivot({0.5f, 1});
  press.SetPressScale(0.98f);
  press.SetDepth(1);
  MenuItemInvestments& item = row.Add<MenuItemInvestments>();
  Node& body = row.AddChild("Body");
  body.SetPosition({0, -kRow.y / 2});
  AddSliced(body, "Card", "ListRow", {}, kRow, 2);
  AddSliced(body, "Tile", "RowIconTile", {-176, 0}, {84, 84}, 3).SetColour(kTileColour);
  item.Icon = &AddSprite(body, "Icon", {.at = {-176, 0}, .size = {72, 72}, .depth = 4});
  item.iconStandIn = &AddLabel(body, "Initial", {.at = {-176, 0}, .size = {70, 60}, .style = kInitial, .depth = 5});
  item.Name =
      &AddLabel(body, "Name", {.at = {-122, 14}, .size = {222, 58}, .style = kRowName, .pivot = {0, 0.5f}, .depth = 6});
  AddSliced(body, "Track", "ProgressTrack", {-122, -29}, {206, 22}, 5).SetPivot({0, 0.5f});
  Sprite& fill = AddSliced(body, "Fill", "ProgressFill", {-122, -29}, {206, 22}, 6);
  fill.SetPivot({0, 0.5f});
  item.FgFill = &fill;
  item.Qty = &AddLabel(body, "Qty", {.at = {-19, -28}, .size = {200, 22}, .style = kRowCount, .depth = 7});
  item.Value = &AddLabel(body, "Value", {.at = {160, 29}, .size = {124, 22}, .style = kRowSmall, .depth = 6});
  item.priceTagIcon = &AddSliced(body, "PriceTag", "Button-Gray", {160, -14}, {120, 58}, 6);
  item.priceTagColors = {"Button-Green", "Button-Gray"};
  item.Price = &AddLabel(body, "Price", {.at = {160, -11.5f}, .size = {106, 34}, .style = kRowPrice, .depth = 7});

  Handle<MenuItemInvestments> handle(&item);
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

void BuildFullView(Node& page, AppInvestments& app) {
  Node& view = AddPanel(page, "InvestmentsFullView", {.depth = 64}).node();
  Sprite& slide = AddSliced(view, "FullViewBG", "PhoneScreen", {}, kScreen, 0);
  Node& card = slide.node();
  AddLabel(card, "FullViewTitle",
           {.at = {0, 250}, .size = {420, 48}, .text = "INVESTMENT", .style = theme::kHeading, .depth = 3});
  AddLabel(card, "FullViewTip",
           {.at = {0, 120},
            .size = {400, 120},
            .text = "Offline levels raise what this investment earns while you are away.",
            .style = theme::kBody,
            .overflow = TextOverflow::Wrap,
            .depth = 3});
  Button& upgrade = AddButton(card, "FullViewUpgrade", {.at = {0, -40}, .size = {260, 56}, .caption = "UPGRADE"});
  upgrade.OnClick(app, [h = Handle<AppInvestments>(app)] {
    if (h) h->Click_FullView_Upgrade();
  });
  app.goFVButtonUpgrade = &upgrade.node();
  AddButton(card, "FullViewPerm",
            {.at = {0, -120}, .size = {260, 56}, .caption = "MAKE PERMANENT", .colours = theme::kVioletButton})
      .OnClick(app, &AppInvestments::Click_FullView_MakePerm);
  AddButton(card, "FullViewBack",
            {.at = {0, -220}, .size = {200, 56}, .caption = "BACK", .colours = theme::kBlueButton})
      .OnClick(app, &AppInvestments::Click_FullView_Back);
  view.SetShown(false);
  app.FullView = &view;
  app.FullViewBG = &slide;
}

}  // namespace

void BuildInvestmentsScreen(Node& page, Node& ui, Node* barButton) {
  page.scene().AddTemplate(kRowTemplate, BuildRow);
  AppInvestments& app = page.Add<AppInvestments>();
  app.goMenuItem = kRowTemplate;
  app.Background = &AddSliced(page, "InvestmentsBack", "PhoneScreen", {}, kScreen, 0);
  Sprite& bar =
      AddSliced(page, "TitleBar", "PhoneTitleBar", {0, kScreen.y / 2 - kTitleHeight / 2}, {kScreen.x, kTitleHeight}, 2);
  bar.SetColour(theme::kGreen);
  AddLabel(bar.node(), "InvestmentsTitle",
           {.at = {0, -10}, .size = {360, 48}, .text = "INVESTMENTS", .style = theme::kTitle, .depth = 3});
  AddButton(bar.node(), "InvestmentsHelp",
            {.at = {198, -16}, .size = {44, 44}, .caption = "?", .colours = theme::kBlueButton, .depth = 4})
      .OnClick(app, &AppInvestments::Click_HelpMain);

  const float height = kListTop - kListBottom;
  Node& list = AddPanel(page, "InvestmentsList", {.depth = 63}).node();
  list.SetPosition({0, (kListTop + kListBottom) / 2});
  list.Get<Panel>()->SetClip(Rect::Centered({0, 0}, {kScreen.x, height}));
  ScrollView& scroll = list.Add<ScrollView>();
  scroll.SetSize({kScreen.x, height});
  Node& rows = list.AddChild("Rows");
  scroll.SetContent(rows);
  Grid& grid = rows.Add<Grid>();
  grid.cell = {kRow.x, kRowStep};
  // The first row keeps a little air under the title bar.
  rows.SetPosition({0, height / 2});
  app.ScrollView = &list;
  app.uiScrollView = &scroll;
  app.gridMenu = &rows;
  BuildFullView(page, app);

  if (SmartPhone* phone = page.GetInParents<SmartPhone>())
    phone->AskBackHandled.Subscribe(app, [](bool& handled) {
      if (!handled) handled = AppInvestments::OnDeviceBackButtonPressed();
    });

  Node& selector = ui.AddChild("InvestmentsBadgeSelector");
  BadgeSelectorInvestments& badge = selector.Add<BadgeSelectorInvestments>();
  if (barButton) {
    Node& mark = AddSprite(*barButton, "InvestmentsBadge",
                           {.at = {36, 44}, .sprite = "PhoneBadgeAlert", .size = {30, 30}, .depth = 44})
                     .node();
    mark.SetShown(false);
    badge.goBadgeInvestments = &mark;
  }
}

bool InvestmentsHear(std::string_view what, std::string_view detail) {
  AppInvestments* app = AppInvestments::Instance();
  BadgeSelectorInvestments* badge = BadgeSelectorInvestments::InstanceIfAny();
  if (what == "AppInvestments.OnEraChange") {
    if (app) app->OnEraChange();
  } else if (what == "AppInvestments.ForgetScroll") {
    if (app) app->_haveScrolledToSaved = false;
  } else if (what == "MenuItemInvestments.UpdateItem") {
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

InvestmentsV2& BuildInvestmentsV2Screen(Node& parent) {
  parent.scene().AddTemplate(kItemV2Template, [](Node& node) {
    InvestmentItemV2& item = node.Add<InvestmentItemV2>();
    AddSliced(node, "Card", "ListRow", {}, kRow, 1);
    item.Icon = &AddSprite(node, "Icon", {.at = {-176, 0}, .size = {72, 72}, .depth = 3});
    item.TextName =
        &AddLabel(node, "TextName", {.at = {-122, 30}, .size = {200, 26}, .style = theme::kBody, .pivot = {0, 0.5f}});
    item.TextDetails = &AddLabel(node, "TextDetails",
                                 {.at = {-122, -16}, .size = {200, 60}, .style = theme::kSmall, .pivot = {0, 0.5f}});
    item.TextPrice = &AddLabel(node, "TextPrice", {.at = {160, 34}, .size = {120, 24}, .style = kRowSmall});
    Button& invest = AddButton(node, "ButtonInvest", {.at = {160, -14}, .size = {120, 64}, .caption = "Invest"});
    item.ButtonInvest = &invest;
    item.TextButtonAction = invest.node().Find("Caption")->Get<Label>();
    invest.OnClick(item, &InvestmentItemV2::Click_Invest);
  });
  Node& screen = parent.AddChild("InvestmentsV2");
  InvestmentsV2& v2 = screen.Add<InvestmentsV2>();
  v2.ItemRecipe = kItemV2Template;
  v2.TextHeader = &AddLabel(screen, "TextHeader", {.at = {0, 300}, .style = theme::kHeading});
  Node& items = screen.AddChild("Items");
  Grid& grid = items.Add<Grid>();
  grid.cell = {kRow.x, kRowStep};
  PanelMain* main = PanelMain::InstanceIfAny();
  std::string name = "Inv_Item";
  if (main && !main->gameDB()._dbInvestments.empty()) name += " " + main->gameDB()._dbInvestments.front().name;
  if (Node* first = parent.scene().Instantiate(kItemV2Template, items, name))
    v2.ItemTemplate = first->Get<InvestmentItemV2>();
  return v2;
}

}  // namespace gh
