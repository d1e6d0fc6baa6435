/*
 * Builds one row per entry of the game's investment table and keeps the rows, the detail panel and
 * the saved scroll offset in step with it. A purchase from a row or from the panel goes through
 * Click_FullView_Buy to PanelMain, and FullView_UpdateItem redraws after a success. Step compares
 * prices with the balance several times a second to set which rows look available. The panel
 * remembers its investment as a table index, which FullViewEntry turns back into an entry at each
 * use. An era change destroys the rows and builds them anew.
 */
#include "economy/investments/app_investments.h"

#include <algorithm>
#include <cctype>

#include "core/d.h"
#include "core/game_era.h"
#include "core/game_vars.h"
#include "core/gh_app_selection.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "economy/eras/era_manager.h"
#include "economy/investments/menu_item_investments.h"
#include "economy/store/app_supercharge.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "goals/store/my_purchases.h"

namespace gh {

namespace {

// The slide in and the slide out share this id, so either one can stop the other before it moves
// the same node.
constexpr const char* kFullViewTween = "FullViewAnimation";

}  // namespace

AppInvestments* AppInvestments::Instance() { return FindInstance<AppInvestments>(); }

void AppInvestments::Init() {
  AppBase::Init();
  EnableSteps();
  CreateItemList();
}

// Appends to menuItems without clearing it, so a rebuild must empty the list first, as OnEraChange
// does. Without a grid, a PanelMain or a template name the list stays as it is.
void AppInvestments::CreateItemList() {
  Node* grid = gridMenu.get();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!grid || !main || goMenuItem.empty()) return;
  const size_t count = main->gameDB()._dbInvestments.size();
  for (size_t n = 0; n < count; ++n) {
    // The number is padded to three digits: n = 7 gives "Inv_Item 007".
    Node* copy = scene().Instantiate(goMenuItem, *grid, Format("Inv_Item {0:d3}", static_cast<int>(n)));
    MenuItemInvestments* row = copy ? copy->Get<MenuItemInvestments>() : nullptr;
    // A copy without the row component is skipped, so a place in menuItems equals the table index
    // only while every copy succeeds.
    if (!row) continue;
    row->AppParent = this;
    row->SetEntry(static_cast<int>(n));
    menuItems.emplace_back(row);
  }
  if (Grid* layout = grid->Get<Grid>()) {
    // The layout's extent becomes the scroll range, so this has to follow the creation of all
    // rows.
    const float extent = layout->Reposition();
    if (gh::ScrollView* view = uiScrollView.get()) view->SetContentExtent(extent);
  }
}

void AppInvestments::OnShown() {
  AppBase::OnShown();
  isOpen = true;
  // A full view left open when the app closed is gone, and with it its claim on the back key.
  isFullViewVisible = false;
  // A closing slide may still be running from the last visit; it is stopped before the panel is
  // hidden directly.
  scene().tweens().Kill(kFullViewTween);
  if (Node* view = FullView.get()) view->SetShown(false);
  UpdateAllBonuses();
}

void AppInvestments::OnHidden() {
  isOpen = false;
  if (gh::ScrollView* view = uiScrollView.get()) MySettings::Save(SaveKeys::investLastScrollY, view->offset());
  if (PanelMain* main = PanelMain::InstanceIfAny())
    main->neighbours().Notify("AppNotifications.LocalNotification_ScheduleAll");
}

void AppInvestments::Step(float dt) {
  // The rows' hold timers run here, in list order, in the same frame step as the poll that enables them.
  for (const Handle<MenuItemInvestments>& row : menuItems)
    if (row && row->node().shown_self()) row->StepHold(dt);
  updateTimer += dt;
  // Time adds up until it passes a tenth of a second, and the excess is dropped. With steps of
  // 0.03 s the poll runs on the fourth, at 0.12. The hold timers above are not throttled.
  if (updateTimer <= 0.1f) return;
  updateTimer = 0;
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  GameVars* vars = GameVars::InstanceIfAny();
  // The debug flag only makes rows and the buy button look available here; the purchase itself is
  // still decided by Inv_Buy.
  const bool allFree = vars && vars->DebugAllFree;
  for (const Handle<MenuItemInvestments>& handle : menuItems) {
    MenuItemInvestments* row = handle.get();
    InvestmentEntry* entry = row ? row->ie() : nullptr;
    if (entry) row->SetAvailable(main->BitcoinCheck(entry->price, true) || allFree);
  }
  // The panel's buy button looks as the row's price tag does.
  if (Button* buy = buttonBuy.get(); buy && isFullViewVisible)
    if (const InvestmentEntry* entry = FullViewEntry())
      buy->SetEnabled(main->BitcoinCheck(entry->price, true) || allFree);
}

// Objects other than investment rows, and rows without an entry, are ignored.
void AppInvestments::Clicked(Object* item) {
  auto* row = dynamic_cast<MenuItemInvestments*>(item);
  if (InvestmentEntry* entry = row ? row->ie() : nullptr) Click_FullView_Buy(*entry);
}

void AppInvestments::OnScrollViewReady() { StartSequence(ScrollToLastCR()); }

Sequence AppInvestments::ScrollToLastCR() {
  for (int i = 0; i < 3; ++i) co_await EndOfFrame();
  gh::ScrollView* view = uiScrollView.get();
  // The view is looked up after the wait, since it may have gone meanwhile. The flag lets the
  // saved offset be applied once, until OnEraChange clears it.
  if (!view || _haveScrolledToSaved) co_return;
  // Offsets count down from the first row's top; the last row's top is as far as the list is brought back.
  float first = 0, last = 0;
  bool any = false;
  for (const Handle<MenuItemInvestments>& handle : menuItems) {
    if (MenuItemInvestments* row = handle.get()) {
      // Rows lie at falling y values, so the sign is turned to get a growing offset.
      const float top = -row->node().position().y;
      if (!any) first = top;
      last = top;
      any = true;
    }
  }
  // Clamps the saved offset between the first and last row tops. With rows at y -60, -180 and
  // -300, a saved 500 becomes 300 and a saved 0 becomes 60. With no rows both bounds are 0, and so
  // is the target.
  float target = std::max({MySettings::Load(SaveKeys::investLastScrollY, 0.f), 0.f, first});
  target = std::min(target, last);
  _haveScrolledToSaved = true;
  view->SetOffset(target);
}

void AppInvestments::Click_FullView_Buy(InvestmentEntry& ie) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (main && main->Inv_Buy(ie)) FullView_UpdateItem(ie);
}

MenuItemInvestments* AppInvestments::RowOf(const std::string& name) const {
  for (const Handle<MenuItemInvestments>& handle : menuItems) {
    MenuItemInvestments* row = handle.get();
    InvestmentEntry* entry = row ? row->ie() : nullptr;
    if (entry && entry->name == name) return row;
  }
  return nullptr;
}

void AppInvestments::Click_FullView_Buy() {
  if (InvestmentEntry* entry = FullViewEntry()) Click_FullView_Buy(*entry);
}

// Also runs for purchases made from a row while the panel is closed. FullView_Show calls it again,
// so the title and icon match the investment being opened.
void AppInvestments::FullView_UpdateItem(InvestmentEntry& ie) {
  if (MenuItemInvestments* row = ie.menuItem.get()) row->UpdateItem();
  // The panel is headed by the investment it shows.
  if (Label* title = labelFVTitle.get()) {
    std::string name = ie.name;
    // Taking unsigned char matters: toupper has undefined behaviour for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    title->SetText(name);
  }
  if (Sprite* icon = sprFVIcon.get(); icon && !ie.icon.empty()) icon->SetSprite(ie.icon);
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  const std::vector<InvestmentEntry>& list = main->gameDB()._dbInvestments;
  // Places past the end of the table count as owning none, so a short table is no problem.
  auto qty = [&](size_t i) { return i < list.size() ? list[i].qty : 0; };
  // Quantities 1, 0, 0 send nothing; 2, 0, 0 or 0, 1, 0 do. The message is repeated on each
  // refresh while the condition holds.
  if (qty(0) >= 2 || qty(1) >= 1 || qty(2) >= 1) main->neighbours().Notify("WelcomeBundleManager.ActivateBundle");
}

void AppInvestments::UpdateAllItems() {
  for (const Handle<MenuItemInvestments>& row : menuItems)
    if (row) row->UpdateItem();
}

void AppInvestments::UpdateAllBonuses() {
  for (const Handle<MenuItemInvestments>& row : menuItems)
    if (row) row->UpdateBonus();
}

void AppInvestments::OnEraChange() {
  // The nodes go first, because clearing the list drops the handles that lead to them.
  for (const Handle<MenuItemInvestments>& row : menuItems)
    if (row) row->node().Destroy();
  menuItems.clear();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  CreateItemList();
  UpdateAllBonuses();
  // The rebuild has given the view a new content extent, so the list is put back to its start
  // again.
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  _haveScrolledToSaved = false;
}

// Returns true only when it has closed an open panel. The visible flag drops as soon as closing
// starts, so a second press during the slide returns false.
bool AppInvestments::OnDeviceBackButtonPressed() {
  AppInvestments* app = Instance();
  if (!app || !app->IsShown() || !app->isFullViewVisible) return false;
  app->FullView_Close(true);
  return true;
}

void AppInvestments::Click_HelpMain() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  PopupRequest popup{
      .style = "Phone", .text = "View Investments in the Help App?", .button1 = "NAH", .button3 = "YES!"};
  popup.callback = [](int button, const std::string&) {
    // The answer comes later than the question, so the phone is looked up at that time.
    SmartPhone* phone = SmartPhone::InstanceIfAny();
    if (button == 3 && phone) phone->OpenExternalApp(GHAppSelection::MoreHelp, 2, nullptr, false);
  };
  main->neighbours().ShowPopup(std::move(popup));
}

// The resting place beside the background, one background width to the right: x = 0 and width 640
// give 640. Without a background it is 0 and the panel does not travel.
float AppInvestments::FullViewOutX() const {
  const Sprite* background = Background.get();
  return background ? background->node().position().x + background->size().x : 0;
}

void AppInvestments::FullView_Show(InvestmentEntry& ie) {
  if (Node* view = FullView.get()) view->SetShown(true);
  isFullViewVisible = true;
  PanelMain* main = PanelMain::InstanceIfAny();
  ieCurrentFullView = -1;
  if (main) {
    const std::vector<InvestmentEntry>& list = main->gameDB()._dbInvestments;
    // The entry is recognised by its address, so ie must be an element of the table itself. A copy
    // leaves the index at -1, and the panel's buttons then do nothing.
    for (size_t i = 0; i < list.size(); ++i)
      if (&list[i] == &ie) ieCurrentFullView = static_cast<int>(i);
  }
  FullView_UpdateItem(ie);
  Sprite* slide = FullViewBG.get();
  if (!slide) return;
  if (const Sprite* background = Background.get()) slide->SetSize(background->size());
  slide->node().SetPosition({FullViewOutX(), 0});
  scene().tweens().Kill(kFullViewTween);
  Tween(slide->node()).Move({0, 0}, 0.5f).Ease(Ease::OutQuint).Id(kFullViewTween);
}

void AppInvestments::FullView_Close(bool) {
  // Cleared before the slide, so the back key and the price poll ignore the panel at once; its
  // node stays shown until the slide has ended.
  isFullViewVisible = false;
  scene().tweens().Kill(kFullViewTween);
  Sprite* slide = FullViewBG.get();
  if (!slide) {
    FullViewHidden();
    return;
  }
  Tween(slide->node())
      .Move({FullViewOutX(), 0}, 0.5f)
      .Ease(Ease::OutQuint)
      .Id(kFullViewTween)
      .OnComplete(*this, &AppInvestments::FullViewHidden);
}

void AppInvestments::FullViewHidden() {
  if (Node* view = FullView.get()) view->SetShown(false);
}

void AppInvestments::Click_FullView_Upgrade(InvestmentEntry& ie) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (main && main->Inv_Uprade(ie, goFVButtonUpgrade.get())) FullView_UpdateItem(ie);
}

void AppInvestments::Click_FullView_Upgrade() {
  if (InvestmentEntry* entry = FullViewEntry()) Click_FullView_Upgrade(*entry);
}

// Null when no investment was recorded or the index no longer fits the table, for example after it
// became shorter.
InvestmentEntry* AppInvestments::FullViewEntry() const {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || ieCurrentFullView < 0) return nullptr;
  std::vector<InvestmentEntry>& list = main->gameDB()._dbInvestments;
  return ieCurrentFullView < static_cast<int>(list.size()) ? &list[static_cast<size_t>(ieCurrentFullView)] : nullptr;
}

void AppInvestments::Click_FullView_MakePerm() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  // Fixed before the popup opens and captured by its callback, so the product bought is the one
  // whose price was asked for.
  const IAPsku sku = AppSupercharge::OfflinePermSkuFromEra();
  // The store names its price; until it knows one there is none, and the development editor shows a stand-in.
  const MyPurchases* purchases = MyPurchases::InstanceIfAny();
  const std::string price = D::InEditor() ? "$0.00" : purchases ? purchases->GetLocalizedPrice(sku) : "";
  PopupRequest popup{.style = "Main",
                     .title = "BUY OFFLINE PERMANENT",
                     .text = Format("Would you like to make Offline investment levels never reset in {1} era for {0}?",
                                    price, EraManager::GetFriendlyName(GameEra::none)),
                     .icon = "IconSC_OfflinePermanentBig",
                     .button1 = "NAH",
                     .button3 = "SURE!"};
  // Holding a handle instead of a bare pointer lets the callback do nothing if the app is gone
  // when the player answers.
  popup.callback = [self = Handle<AppInvestments>(this), sku](int button, const std::string&) {
    if (!self || button != 3) return;
    self->FullView_Close(true);
    // Outside the four eras there is no product to buy. A completed purchase is granted by the boost store.
    PanelMain* controller = PanelMain::InstanceIfAny();
    if (controller && sku != IAPsku::none)
      controller->neighbours().Notify("Store.Buy", EnumName(sku) + " " + EnumName(IAPSource::InvestMakePerm));
  };
  main->neighbours().ShowPopup(std::move(popup));
}

}  // namespace gh
