/*
 * Lists the pets of the upgrade table as rows and handles buying, granting and switching them. A
 * pet is owned when AppUpgrades has its entry unlocked; the cat also has a saved flag, mirrored in
 * PanelMain's _IAPCat, which outlives any one list. Paths that change ownership save the entry and
 * then have PanelMain update the coin bonuses. Lookups by id and the bonus total go through
 * menuItems, so they depend on CreateItemList having run.
 */
#include "goals/store/app_store_pets.h"

#include "goals/store/app_store.h"
#include "goals/store/room_item_store_list.h"

#include <algorithm>

#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "data/room_items/db_room_upgrades.h"
#include "data/upgrade_entry.h"
#include "economy/upgrades/app_upgrades.h"
#include "economy/upgrades/menu_item_upgrades.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

// The longer side of a picture is brought to this size and the proportions are kept: a 144 by 96
// sprite gets scale 0.5 and shows as 72 by 48.
constexpr float kIconSize = 72;

// Gives 0 for a row without table data. The pet ids start at 1, so such a row matches no pet.
int ID2(const MenuItemUpgrades& mi) { return mi.ue && mi.ue->row ? mi.ue->row->_ID2 : 0; }
// A missing table row costs 0, which the page treats as not for sale.
int HbCost(const MenuItemUpgrades& mi) { return mi.ue && mi.ue->row ? mi.ue->row->_HbCost : 0; }

bool Unlocked(const MenuItemUpgrades& mi) {
  const AppUpgrades* app = AppUpgrades::Instance();
  return app && mi.ue && app->IsUnlocked(*mi.ue);
}

}  // namespace

AppStorePets* AppStorePets::Instance() { return FindInstance<AppStorePets>(); }

void AppStorePets::Init() {
  AppBase::Init();
  CreateItemList();
}

void AppStorePets::CreateItemList() {
  // A build may come before Init (a restored bundle rebuilds the list at start-up): it always starts afresh.
  RoomItemStoreList::Destroy(menuItems);
  PanelMain* main = PanelMain::InstanceIfAny();
  Node* grid = gridMenu.get();
  if (!main || !grid || !MakeRow) return;
  const bool bundleOwned = MySettings::Load(SaveKeys::IAPWelcomeBundle1, false);
  int index = 0;
  for (UpgradeEntry& ue : main->gameDB()._dbUpgrade) {
    if (ue.slot != UpgradeSlot::Pet) continue;
    // This pet has no row at all until the bundle's saved flag is set, so a grant by id finds it
    // only after the list has been rebuilt with that flag.
    if (ue.row && ue.row->_ID2 == int(PetIDs::Duruz) && !bundleOwned) continue;
    // The index moves on only for rows that are made, so skipped entries leave no gaps in the
    // names.
    MenuItemUpgrades& row = MakeRow(*grid, Format("Unlock_Item {0:d3}", index++));
    row.AppParent = this;
    row.isUnlockItem = true;
    row.storeType = MenuItemUpgrades::StoreType::Pet;
    main->SettingsDBLoadUpgrade(ue);
    row.SetEntry(ue);
    // A pet's picture is drawn at its own size: it is brought to the row's icon tile.
    if (Sprite* icon = row.Icon.get(); icon && icon->size().x > 0 && icon->size().y > 0)
      icon->node().SetScale(kIconSize / std::max(icon->size().x, icon->size().y));
    menuItems.emplace_back(&row);
  }
  // A cat that was paid for is never a locked row, whichever way it was bought.
  if (main->_IAPCat) UnlockPet(PetIDs::Cat, true);
  // Sorting comes after the cat's unlock, so that an owned cat is already placed among the owned
  // pets.
  ResortList();
}

// Order is kept in the node names: "Unlock_Item 003" becomes "AZ_Unlock_Item 003" once the pet is
// owned or has a price, and so sorts ahead of the plain names. The three-digit index keeps table
// order within each group.
void AppStorePets::ResortList() {
  for (const Handle<MenuItemUpgrades>& handle : menuItems) {
    MenuItemUpgrades* row = handle.get();
    if (!row) continue;
    std::string name = row->node().name();
    // The prefix test keeps a second sort from adding "AZ_" again.
    if ((Unlocked(*row) || HbCost(*row) > 0) && !name.starts_with("AZ_")) row->node().set_name("AZ_" + name);
  }
  Node* grid = gridMenu.get();
  if (Grid* layout = grid ? grid->Get<Grid>() : nullptr) {
    const float extent = layout->Reposition();
    if (gh::ScrollView* view = uiScrollView.get()) view->SetContentExtent(extent);
  }
}

void AppStorePets::OnShown() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || !main->settingsInitialised()) return;
  AppBase::OnShown();
  for (const Handle<MenuItemUpgrades>& handle : menuItems)
    if (MenuItemUpgrades* row = handle.get()) row->UpdateItem();
  ResortList();
  QuorvelAnalytics::Store(QuorvelStore::pets, QuorvelStoreAction::open, std::nullopt, nullptr,
                          float(main->_StatTimeOnlinePlayed));
}

void AppStorePets::OnEraChange() {
  RoomItemStoreList::Destroy(menuItems);
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  CreateItemList();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
}

// Returns true only when this call changed a pet from locked to unlocked. A pet without a row, or
// one already owned, gives false with no sound or popup, so calling it again is harmless.
bool AppStorePets::UnlockPet(PetIDs id, bool bSilent) {
  AppUpgrades* app = AppUpgrades::Instance();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!app || !main) return false;
  for (const Handle<MenuItemUpgrades>& handle : menuItems) {
    MenuItemUpgrades* row = handle.get();
    if (!row || ID2(*row) != int(id) || Unlocked(*row)) continue;
    app->SetUnlocked(*row->ue, true);
    app->Save(*row->ue);
    // A hidden page can wait, because OnShown sorts the rows again.
    if (IsShown()) ResortList();
    // The pet's bonus counts from the moment it is the player's.
    main->UpdateCoinBonuses();
    // Silent callers get the unlock and the bonus but no fanfare or popup; the build of the list
    // uses this for the cat.
    if (!bSilent) {
      main->neighbours().PlaySound("fanfare2");
      PopupRequest popup{
          .style = "RoomUpgrade",
          .title = "UNLOCKED PET",
          .text = "\n\n\n[00FF00]" + row->ue->name + "[FFFFFF]\n\nYou can now SWITCH to it from the Pet Store!",
          .icon = row->ue->icon,
          .button1 = "BACK",
          .button3 = "GO!"};
      popup.callback = [](int button, const std::string&) {
        if (button != 3) return;
        AppStore::OpenWhenClear(GHAppSelection::StorePets);
      };
      main->neighbours().ShowPopup(std::move(popup));
    }
    return true;
  }
  return false;
}

// Adds up unlockBonus over the owned rows: two owned pets with 5 and 10 give 15, and locked ones
// add nothing. With no rows built the total is 0.
double AppStorePets::GetUnlockedBonus() const {
  double total = 0;
  for (const Handle<MenuItemUpgrades>& handle : menuItems)
    if (const MenuItemUpgrades* row = handle.get(); row && row->ue && Unlocked(*row)) total += row->ue->unlockBonus;
  return total;
}

void AppStorePets::Clicked(Object* item) {
  AppBase::Clicked(item);
  auto* row = dynamic_cast<MenuItemUpgrades*>(item);
  if (!row || !row->ue) return;
  // A locked pet without a price cannot be bought here, so its click goes to AppUpgrades, like
  // that of an owned one.
  if (Unlocked(*row) || HbCost(*row) <= 0) {
    if (AppUpgrades* app = AppUpgrades::Instance()) app->Clicked(row);
    return;
  }
  BuyPet(*row);
}

void AppStorePets::BuyPet(MenuItemUpgrades& mi) {
  PanelMain* main = PanelMain::InstanceIfAny();
  const int cost = HbCost(mi);
  if (!main || !main->VeriduviCheck(cost, true, IAPSource::BuyPet)) return;
  // When the spend fails, nothing is logged and the pet stays locked.
  if (!main->DeraravuVpend(PanelMain::DeraravuVpendType::Pet, cost, true,
                           mi.ButtonSwitch ? &mi.ButtonSwitch->node() : nullptr))
    return;
  QuorvelAnalytics::Store(QuorvelStore::pets, QuorvelStoreAction::click, std::to_string(ID2(mi)), nullptr,
                          float(main->_StatTimeOnlinePlayed));
  OnPetPurchased(&mi);
}

void AppStorePets::OnPetPurchased(MenuItemUpgrades* mi) {
  PanelMain* main = PanelMain::InstanceIfAny();
  AppUpgrades* app = AppUpgrades::Instance();
  if (!main || !app || !mi || !mi->ue) return;
  // The cat has several ways of being bought. Its flag makes a second grant return before anything
  // changes, and it is set before the unlock so that later builds know the cat is owned.
  if (ID2(*mi) == int(PetIDs::Cat)) {
    if (main->_IAPCat) return;
    MySettings::Save(SaveKeys::IAPCat, true);
    main->_IAPCat = true;
  }
  app->SetUnlocked(*mi->ue, true);
  app->Save(*mi->ue);
  ResortList();
  main->UpdateCoinBonuses();
}

void AppStorePets::OnCatIAPPurchased() {
  PanelMain* main = PanelMain::InstanceIfAny();
  MenuItemUpgrades* cat = GetItemByID(PetIDs::Cat);
  if (cat) {
    OnPetPurchased(cat);
  } else if (main && !main->_IAPCat) {
    // An era whose list has no cat row still keeps the cat that was paid for.
    MySettings::Save(SaveKeys::IAPCat, true);
    main->_IAPCat = true;
    main->UpdateCoinBonuses();
  }
}

MenuItemUpgrades* AppStorePets::GetItemByID(PetIDs id) const {
  for (const Handle<MenuItemUpgrades>& handle : menuItems)
    if (MenuItemUpgrades* row = handle.get(); row && ID2(*row) == int(id)) return row;
  return nullptr;
}

void AppStorePets::UpdateItemByID(PetIDs id) {
  if (MenuItemUpgrades* row = GetItemByID(id)) row->UpdateItem();
}

// Takes a pet away again. For the cat the flag must be cleared too, or the next build of the list
// would unlock it once more.
void AppStorePets::Debug_LockPet(PetIDs id) {
  PanelMain* main = PanelMain::InstanceIfAny();
  AppUpgrades* app = AppUpgrades::Instance();
  MenuItemUpgrades* row = GetItemByID(id);
  if (!main || !app) return;
  if (id == PetIDs::Cat) {
    main->_IAPCat = false;
    MySettings::Save(SaveKeys::IAPCat, false);
  }
  if (row && row->ue) {
    app->SetUnlocked(*row->ue, false);
    app->Save(*row->ue);
    std::string name = row->node().name();
    // Drops the three characters of "AZ_". The sort below puts them back if the pet has a price.
    if (name.starts_with("AZ_")) row->node().set_name(name.substr(3));
  }
  ResortList();
  main->UpdateCoinBonuses();
}

int AppStorePets::CatState() {
  AppUpgrades* app = AppUpgrades::Instance();
  UpgradeEntry* cat = app ? app->LookupMenuItem(AppUpgrades::ExternalItemType::cat) : nullptr;
  if (!cat) return -1;
  const PanelMain* main = PanelMain::InstanceIfAny();
  // The flag can be set while the entry is still locked, for example when no list has been built
  // since. The entry is brought in line before its state is reported.
  if (main && main->_IAPCat && !app->IsUnlocked(*cat)) app->SetUnlocked(*cat, true);
  return app->IsActive(*cat) ? 1 : 0;
}

void AppStorePets::SwitchCat() {
  if (AppUpgrades* app = AppUpgrades::Instance()) app->ExternalSwitchOld(AppUpgrades::ExternalItemType::cat);
}

}  // namespace gh
