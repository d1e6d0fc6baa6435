/*
 * Holds two store pages. The room page sells the cat for Deraravuv or as a store product, and its
 * product button turns into a switch once the cat is owned; ownership itself is shared with the
 * pet page through _IAPCat and the saved IAPCat flag. The character page builds its rows once in
 * Init and goes straight on to the customiser when shown, unless something else is covering the
 * screen.
 */
#include "goals/store/app_store_room.h"

#include "core/d.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/base/composite_format.h"
#include "engine/base/enum_names.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "goals/store/app_store_pets.h"
#include "goals/store/my_purchases.h"
#include "services/quorvel_analytics.h"

namespace gh {

AppStoreRoom* AppStoreRoom::Instance() { return FindInstance<AppStoreRoom>(); }

void AppStoreRoom::Init() {
  AppBase::Init();
  if (Node* row = goMenuItem.get()) row->SetShown(false);
  if (Node* grid = gridMenu.get())
    if (Grid* layout = grid->Get<Grid>()) layout->Reposition();
}

void AppStoreRoom::OnShown() {
  AppBase::OnShown();
  UpdateItems();
  if (Node* empty = labelEmpty.get()) empty->SetShown(lMenuItems.empty());
}

// Only the first row is given the store's price. When MyPurchases is missing or has no price yet,
// the row falls back to its own UpdateItem.
void AppStoreRoom::UpdateItems() {
  if (lMenuItems.empty()) return;
  MenuItemStoreRoom* row = lMenuItems.front().get();
  if (!row) return;
  const MyPurchases* purchases = MyPurchases::InstanceIfAny();
  const std::string price = purchases ? purchases->GetLocalizedPrice(row->sku) : "";
  if (!price.empty())
    row->SetPrice(price);
  else
    row->UpdateItem();
}

// Stops at the first row of the type, and does nothing if there is none.
void AppStoreRoom::UpdateItem(StoreRoomItem type) {
  for (const Handle<MenuItemStoreRoom>& handle : lMenuItems)
    if (MenuItemStoreRoom* row = handle.get(); row && row->type == type) {
      row->UpdateItem();
      return;
    }
}

// Clicks on an owned row are dropped, so the cat cannot be paid for twice from here.
void AppStoreRoom::ClickedHb(Object* item) {
  auto* row = dynamic_cast<MenuItemStoreRoom*>(item);
  if (row && !row->isOwned && row->type == StoreRoomItem::Cat) BuyCatHb(*row);
}

void AppStoreRoom::BuyCatHb(MenuItemStoreRoom& mi) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || !main->VeriduviCheck(mi.Deraravuv, true, IAPSource::BuyCat)) return;
  // The grant runs only when the spend succeeds.
  if (main->DeraravuVpend(PanelMain::DeraravuVpendType::Cat, 50, true, mi.goButtonHb.get())) OnCatPurchased();
}

// One button with two jobs: on an owned row it puts the cat into the room or takes it out, and
// otherwise it starts the product purchase. The row is refreshed after the switch, as its state
// has just changed.
void AppStoreRoom::ClickedIAP(Object* item) {
  auto* row = dynamic_cast<MenuItemStoreRoom*>(item);
  if (!row) return;
  if (row->isOwned) {
    if (AppStorePets* pets = AppStorePets::Instance()) pets->SwitchCat();
    row->UpdateItem();
  } else if (row->type == StoreRoomItem::Cat) {
    BuyCatIAP(*row);
  }
}

void AppStoreRoom::BuyCatIAP(MenuItemStoreRoom& mi) {
  // The grant of the cat product belongs to the pet page.
  if (MyPurchases* purchases = MyPurchases::Instance()) purchases->Buy(mi.sku, IAPSource::none);
}

// The flag is tested first, so a second call grants nothing and shows no second popup. It is then
// saved and set before the pet page and the row are updated, since both may read it.
void AppStoreRoom::OnCatPurchased() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || main->_IAPCat) return;
  MySettings::Save(SaveKeys::IAPCat, true);
  main->_IAPCat = true;
  // Silent, because this method shows a popup of its own.
  if (AppStorePets* pets = AppStorePets::Instance()) pets->UnlockPet(AppStorePets::PetIDs::Cat, true);
  UpdateItem(StoreRoomItem::Cat);
  // Needed here as well: UnlockPet returns before its own update when the pet page has no locked
  // cat row.
  main->UpdateCoinBonuses();
  PopupRequest popup{.style = "Phone",
                     .title = "PURCHASED",
                     .text =
                         "You now own a cat and added a permanent 5% coin earning bonus!\n\nCheck Stats for more "
                         "info.",
                     .button2 = "OK!",
                     .paysOnClose = true};
  // The popup can outlive the page, so the callback holds a Handle and checks it before use. The
  // button number is ignored: however the popup is answered, the cat is switched, provided this
  // page is still shown.
  popup.callback = [self = Handle<AppStoreRoom>(this)](int, const std::string&) {
    if (!self || !self->IsShown()) return;
    if (AppStorePets* pets = AppStorePets::Instance()) pets->SwitchCat();
  };
  main->neighbours().ShowPopup(std::move(popup));
}

AppStoreChar* AppStoreChar::Instance() { return FindInstance<AppStoreChar>(); }

void AppStoreChar::Init() {
  AppBase::Init();
  lItems = {StoreCharItem::CustomizeChar};
  Node* grid = gridMenu.get();
  if (!grid || !MakeRow) return;
  // Each row gets its name from its index, "StoreSCharge_Item 000" for the first, and the last
  // argument is true for that first row only.
  for (size_t i = 0; i < lItems.size(); ++i) {
    MenuItemStoreChar& row = MakeRow(*grid, Format("StoreSCharge_Item {0:d3}", int(i)), i == 0);
    row.AppParent = this;
    row.SetItem(lItems[i]);
    lMenuItems.emplace_back(&row);
  }
  if (Grid* layout = grid->Get<Grid>()) layout->Reposition();
}

void AppStoreChar::OnShown() {
  AppBase::OnShown();
  if (const PanelMain* main = PanelMain::InstanceIfAny())
    QuorvelAnalytics::Store(QuorvelStore::character, QuorvelStoreAction::open, std::nullopt, nullptr,
                            float(main->_StatTimeOnlinePlayed));
  StartSequence(OpenCustomizerCR());
}

// Two frames pass before the checks, so they see the popups as they are by then and not as they
// were when the page opened.
Sequence AppStoreChar::OpenCustomizerCR() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) co_return;
  PanelMainNeighbours& n = main->neighbours();
  // The customiser does not come over a popup, a card or the welcome back.
  if (n.PopupVisible() || n.RandomEventVisible() || n.OfflinePopupVisible()) co_return;
  // The phone is closed before the customiser starts; Clicked keeps the same order.
  n.ClosePhone();
  n.StartCustomizer(false, true);
}

void AppStoreChar::Clicked(Object* item) {
  AppBase::Clicked(item);
  auto* row = dynamic_cast<MenuItemStoreChar*>(item);
  PanelMain* main = PanelMain::InstanceIfAny();
  // A row that is already owned has nothing left to buy, so its click ends here.
  if (!row || row->isOwned || !main) return;
  if (row->type == StoreCharItem::CustomizeChar) {
    if (!main->VeriduviCheck(row->Deraravuv, true, IAPSource::CharCustomize)) return;
    main->neighbours().ClosePhone();
    main->neighbours().StartCustomizer(false, true);
    return;
  }
  D::Log("Clicked: {0}", int(row->type));
  main->neighbours().ShowPopup({.style = "Phone", .title = "DEBUG", .text = "Not yet implemented.", .button2 = "OK!"});
}

}  // namespace gh
