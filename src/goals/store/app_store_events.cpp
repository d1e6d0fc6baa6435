/*
 * Builds the event page's rows from the upgrade table, with one header per event, and routes
 * clicks to either a purchase or a switch into the room. Loading, unlocking and saving of an
 * item's state go through PanelMain, AppUpgrades and RoomItemStoreList. The saved eventNewItems
 * flag links the parts: a build sets it, showing the page clears it, and CheckNewItemsAlert turns
 * it into a badge. The CurrentEvent methods work on the built rows, so they find nothing before
 * CreateItemList has run.
 */
#include "goals/store/app_store_events.h"

#include <algorithm>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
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
#include "goals/store/app_store.h"
#include "goals/store/room_item_store_list.h"

namespace gh {

namespace {
bool IsEventID(int level) {
  return std::find(std::begin(AppStoreEvents::_AllEventIDs), std::end(AppStoreEvents::_AllEventIDs), level) !=
         std::end(AppStoreEvents::_AllEventIDs);
}
}  // namespace

AppStoreEvents* AppStoreEvents::Instance() { return FindInstance<AppStoreEvents>(); }

// Event ids run downwards from -500, so the name's index is -500 minus the id. Easter2016 (-502)
// gives 2, the third name; None (-700) gives 200, out of range, and yields "Event".
std::string AppStoreEvents::GetFriendlyEventName(EventID eventID) {
  static constexpr const char* kNames[] = {"Christmas 2015", "Valentines 2016", "Easter 2016",     "Christmas 2016",
                                           "Halloween 2017", "Christmas 2017",  "Summerfest 2018", "Halloween 2018",
                                           "Christmas 2018", "Valentines 2019", "Halloween 2019",  "Christmas 2019",
                                           "Halloween 2020", "Christmas 2020"};
  const int index = -500 - int(eventID);
  return index >= 0 && index < 14 ? kNames[index] : "Event";
}

void AppStoreEvents::Init() {
  AppBase::Init();
  CreateItemList();
}

void AppStoreEvents::CreateItemList() {
  // A build may come before Init (a restored bundle rebuilds the list at start-up): it always starts afresh.
  RoomItemStoreList::Destroy(menuItems);
  PanelMain* main = PanelMain::InstanceIfAny();
  AppUpgrades* app = AppUpgrades::Instance();
  if (!main || !app) return;
  std::vector<RoomItemStoreList::Entry> entries;
  std::vector<int> seen;
  bool newItems = false;
  // The old rows are destroyed before this, as header rows point at entries kept in _headers.
  _headers.clear();
  // The entries hold pointers into _headers, so it must not reallocate while it grows. Room for
  // every event id is enough, because the seen list allows one header per id.
  _headers.reserve(std::size(_AllEventIDs));
  for (UpgradeEntry& ue : main->gameDB()._dbUpgrade) {
    if (!IsEventID(ue.level)) continue;
    // The saved state has to be loaded before isUnlocked is read, or the test below would work on
    // stale values.
    main->SettingsDBLoadUpgrade(ue);
    PanelMain::RoomItemState& state = main->RoomItem(ue);
    // With _CurrentEventID at None (-700) this never holds, since IsEventID has let through only
    // -500 to -513.
    if (!state.isUnlocked && ue.level == int(_CurrentEventID)) {
      // An item of the running event that costs nothing is given to the player right here, during
      // the build. A priced one stays locked and is only marked as alerted, and that mark is saved
      // once.
      if (ue.row && ue.row->_HbCost == 0) {
        state.isUnlocked = true;
        main->SettingsDBSaveUpgrade(ue);
      } else if (!state.eventItemAlerted) {
        state.eventItemAlerted = true;
        main->SettingsDBSaveUpgrade(ue);
      }
      newItems = true;
    }
    // The first item met of an event brings its header along. Headers are thus made only for
    // events that have items in this table, and Sort settles the final order.
    if (std::find(seen.begin(), seen.end(), ue.level) == seen.end()) {
      seen.push_back(ue.level);
      _headers.push_back(RoomItemStoreList::Header(ue.level, GetFriendlyEventName(EventID(ue.level))));
      entries.push_back({&_headers.back(), true});
    }
    entries.push_back({&ue, false});
  }
  RoomItemStoreList::Sort(entries);
  RoomItemStoreList::Build(*this, entries, "Event_Item {0:d3} - {1}", MenuItemUpgrades::StoreType::Event,
                           int(_CurrentEventID), gridMenu, MakeRow, menuItems);
  if (Node* info = labelInfo.get()) info->SetShown(menuItems.empty());
  ResortList();
  // The flag is only ever raised here. A build without new items leaves an earlier alert standing
  // until the page is shown.
  if (newItems) MySettings::Save(SaveKeys::eventNewItems, true);
}

// Header texts are written again after each sort, so a change of _CurrentEventID shows up here
// without a new build.
void AppStoreEvents::ResortList() {
  RoomItemStoreList::Resort(menuItems, "Event_Item {0:d3} - {1}", gridMenu, uiScrollView);
  for (const Handle<MenuItemUpgrades>& handle : menuItems)
    if (MenuItemUpgrades* row = handle.get(); row && row->ue && RoomItemStoreList::IsHeader(*row->ue) && ShowHeader)
      ShowHeader(*row, row->ue->name, row->ue->level == int(_CurrentEventID) ? "Current Event" : "Prior Event");
}

void AppStoreEvents::OnShown() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  // Leaving this early also keeps the new-items flag, so the alert is not lost when the page shows
  // before the settings are ready.
  if (!main || !main->settingsInitialised()) return;
  AppBase::OnShown();
  for (const Handle<MenuItemUpgrades>& handle : menuItems)
    if (MenuItemUpgrades* row = handle.get()) row->UpdateItem();
  ResortList();
  MySettings::Save(SaveKeys::eventNewItems, false);
}

// Rows keep pointers to upgrade entries, so they go before the list is made again. The scroll
// position is reset on both sides of the build, so that the new list starts from its top.
void AppStoreEvents::OnEraChange() {
  RoomItemStoreList::Destroy(menuItems);
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  CreateItemList();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
}

// Headers are rows too and must not react to a click. An unlocked item goes to AppUpgrades, a
// locked one to the purchase.
void AppStoreEvents::Clicked(Object* item) {
  AppBase::Clicked(item);
  auto* row = dynamic_cast<MenuItemUpgrades*>(item);
  AppUpgrades* app = AppUpgrades::Instance();
  if (!row || !row->ue || !app || RoomItemStoreList::IsHeader(*row->ue)) return;
  if (app->IsUnlocked(*row->ue))
    app->Clicked(row);
  else
    BuyItem(*row);
}

void AppStoreEvents::BuyItem(MenuItemUpgrades& mi) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || !main->VeriduviCheck(GameVars::HbEventItemCost, true, IAPSource::BuyEventItem)) return;
  // The unlock hangs on the result of the spend: if that returns false, the item stays locked.
  if (main->DeraravuVpend(PanelMain::DeraravuVpendType::EventItem, GameVars::HbEventItemCost, true,
                          mi.LabelHB ? &mi.LabelHB->node() : nullptr))
    OnItemPurchased(mi);
}

void AppStoreEvents::OnItemPurchased(MenuItemUpgrades& mi) { RoomItemStoreList::UnlockBought(mi); }

// Raising the badge raises the folder's as well, but lowering it leaves the folder alone, as
// another page's badge may still need it.
void AppStoreEvents::BadgeEnable(bool enable) {
  AppBase::BadgeEnable(enable);
  if (enable)
    if (AppStore* store = AppStore::Instance()) store->BadgeEnable(true);
}

void AppStoreEvents::CheckNewItemsAlert() {
  if (MySettings::Load(SaveKeys::eventNewItems, false)) BadgeEnable(true);
}

// Goes through the upgrade table and not the rows, so it works before the page is built. It counts
// the items of all events, not just the running one.
int AppStoreEvents::GetNumberOfEventItems() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return 0;
  int unlocked = 0;
  for (UpgradeEntry& ue : main->gameDB()._dbUpgrade) {
    if (!IsEventID(ue.level)) continue;
    main->SettingsDBLoadUpgrade(ue);
    if (main->RoomItem(ue).isUnlocked) ++unlocked;
  }
  return unlocked;
}

// The shared test for an item that the running event can still unlock: a real item, of the current
// event, and locked. Without AppUpgrades it is false, so nothing counts as locked.
bool AppStoreEvents::Counts(const MenuItemUpgrades& mi) const {
  const AppUpgrades* app = AppUpgrades::Instance();
  return app && mi.ue && !RoomItemStoreList::IsHeader(*mi.ue) && mi.ue->level == int(_CurrentEventID) &&
         !app->IsUnlocked(*mi.ue);
}

// Returns the locked items and puts all items of the running event in itemsTotal. With 10 items of
// which 4 are unlocked, it returns 6 and itemsTotal is 10.
int AppStoreEvents::CurrentEvent_LockedItemsLeft(int& itemsTotal) const {
  itemsTotal = 0;
  int locked = 0;
  for (const Handle<MenuItemUpgrades>& handle : menuItems) {
    const MenuItemUpgrades* row = handle.get();
    if (!row || !row->ue || RoomItemStoreList::IsHeader(*row->ue) || row->ue->level != int(_CurrentEventID)) continue;
    ++itemsTotal;
    if (Counts(*row)) ++locked;
  }
  return locked;
}

bool AppStoreEvents::CurrentEvent_CanUnlockItem(int itemID) const {
  for (const Handle<MenuItemUpgrades>& handle : menuItems)
    if (const MenuItemUpgrades* row = handle.get(); row && Counts(*row) && row->ue->rowID == itemID) return true;
  return false;
}

// Does nothing when the id is not a locked item of the running event, so a repeated call neither
// unlocks nor announces twice.
void AppStoreEvents::CurrentEvent_UnlockItem(int itemID) {
  for (const Handle<MenuItemUpgrades>& handle : menuItems)
    if (MenuItemUpgrades* row = handle.get(); row && Counts(*row) && row->ue->rowID == itemID) {
      OnItemPurchased(*row);
      Announce(*row->ue, true);
      return;
    }
}

void AppStoreEvents::CurrentEvent_RandomUnlock() {
  std::vector<MenuItemUpgrades*> locked;
  for (const Handle<MenuItemUpgrades>& handle : menuItems)
    if (MenuItemUpgrades* row = handle.get(); row && Counts(*row)) locked.push_back(row);
  if (locked.empty()) {
    D::LogW("AppStoreEvents.RandomUnlock - No Items Left");
    return;
  }
  PanelMain* main = PanelMain::InstanceIfAny();
  // The remainder keeps the pick inside the list: a seed of 17 with 5 locked items picks index 2.
  // The empty list has been dealt with above, so there is no division by zero.
  const size_t pick = main ? size_t(main->neighbours().RandomSeed() % locked.size()) : 0;
  MenuItemUpgrades* row = locked[pick];
  OnItemPurchased(*row);
  int total = 0;
  // Counted after the unlock, so the logged numbers already include the item just given.
  const int left = CurrentEvent_LockedItemsLeft(total);
  D::Log("AppStoreEvents.RandomUnlock Total={0} Unlocked={1} Locked={2}", total, total - left, left);
  Announce(*row->ue, false);
}

void AppStoreEvents::Announce(UpgradeEntry& ue, bool byId) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  main->neighbours().Notify("NewsTicker.OnNewUnlock", ue.name);
  main->neighbours().PlaySound("casino_bigwin");
  PopupRequest popup{.style = "RoomUpgrade",
                     .title = "UNLOCKED EVENT ITEM",
                     .text = "\n[00FF00]" + ue.name + "[FFFFFF]\n\nYou can now SWITCH to it from Store->Event Items" +
                             (byId ? "!" : ""),
                     .icon = ue.icon,
                     .button1 = "BACK",
                     .button3 = "GO!"};
  // The callback captures nothing, so it does not depend on this page still existing when the
  // popup is answered.
  popup.callback = [](int button, const std::string&) {
    if (button == 3) AppStore::OpenWhenClear(GHAppSelection::StoreEvents);
  };
  main->neighbours().ShowPopup(std::move(popup));
}

// False while no event runs, because None (-700) is not in the list; CurrentEventGivesBoxItems
// works the same way.
bool AppStoreEvents::SnowEventActive() const {
  return std::find(std::begin(_SnowEventIDs), std::end(_SnowEventIDs), int(_CurrentEventID)) != std::end(_SnowEventIDs);
}

bool AppStoreEvents::CurrentEventGivesBoxItems() const {
  return std::find(std::begin(_BoxItemEventIDs), std::end(_BoxItemEventIDs), int(_CurrentEventID)) !=
         std::end(_BoxItemEventIDs);
}

}  // namespace gh
