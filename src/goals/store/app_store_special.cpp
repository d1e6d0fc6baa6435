/*
 * Lists the special packs' items as store rows and keeps their unlocked state in step with bundle
 * ownership and era. CreateItemList drops the old rows, picks the database entries whose level is
 * a visible event's id, puts one header before them and hands them to RoomItemStoreList.
 * UpdateUpgradeItems then refreshes the event's flag and carries it into AppUpgrades for each row.
 * Both flag maps belong to the page instance, so the static setters do nothing without a page and
 * the getters answer false.
 */
#include "goals/store/app_store_special.h"

#include <algorithm>

#include "core/game_era.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "data/game_db.h"
#include "data/misc_lines/db_misc_lines.h"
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
#include "events/welcome_bundle_manager.h"
#include "goals/store/app_store.h"
#include "goals/store/app_store_bundle.h"
#include "goals/store/room_item_store_list.h"

namespace gh {

namespace {

// Build and Resort take the same pattern, so a row keeps one naming scheme; d3 pads 7 to 007.
constexpr const char* kRowName = "Special_Event_Item {0:d3} - {1}";
// An upgrade's level doubles as the event id, so an entry with level -1000000 belongs to Arcade.
// None is not in the list, so -999999 is not special.
bool IsSpecial(int level) {
  for (AppStoreSpecial::SpecialEventID id : AppStoreSpecial::_AllSpecialEventIDs)
    if (level == int(id)) return true;
  return false;
}

// With no save loaded the era counts as Modern.
GameEra Era() {
  SaveStore* store = SaveStore::Current();
  return store ? store->currentEra : GameEra::Modern;
}

}  // namespace

AppStoreSpecial* AppStoreSpecial::Instance() { return FindInstance<AppStoreSpecial>(); }

// Despite the name, true means unlocked: UpdateUpgradeItems uses the flag directly as the unlocked
// state of the items.
void AppStoreSpecial::SetEventLockState(SpecialEventID id, bool state) {
  if (AppStoreSpecial* page = Instance()) page->lockStates[id] = state;
}
void AppStoreSpecial::SetEventVisibleState(SpecialEventID id, bool state) {
  if (AppStoreSpecial* page = Instance()) page->visableStates[id] = state;
}
// An event that was never set reads as false, that is, locked.
bool AppStoreSpecial::GetEventLockState(SpecialEventID id) {
  const AppStoreSpecial* page = Instance();
  if (!page) return false;
  auto found = page->lockStates.find(id);
  return found != page->lockStates.end() && found->second;
}
bool AppStoreSpecial::GetEventVisibleState(SpecialEventID id) {
  const AppStoreSpecial* page = Instance();
  if (!page) return false;
  auto found = page->visableStates.find(id);
  return found != page->visableStates.end() && found->second;
}

// Only Arcade has a text of its own; other ids, or a missing database line, get the general name.
std::string AppStoreSpecial::GetFriendlyEventName(SpecialEventID id) {
  if (id != SpecialEventID::Arcade) return "Special Event";
  const std::string* text = GameDB::Misc_GetString(DB_MiscLines::Instance(), "WB01_RoomPack");
  return text ? *text : "Special Event";
}

void AppStoreSpecial::Init() {
  AppBase::Init();
  CreateItemList();
}

void AppStoreSpecial::CreateItemList() {
  // A build may come before Init (a restored bundle rebuilds the list at start-up): it always starts afresh.
  RoomItemStoreList::Destroy(menuItems);
  const AppStoreBundle* bundle = AppStoreBundle::Instance();
  // One sign of the bundle is enough: it was presented, is on offer now, or was bought. Nothing
  // here sets the flag back to false, so a pack that has become visible stays listed when the
  // offer ends.
  if (MySettings::Load(SaveKeys::presentedWelcomeBundle1, false) ||
      (bundle && bundle->bundleAvailable == WelcomeBundleManager::SpecialBundles::WelcomeBundle1) ||
      MySettings::Load(SaveKeys::IAPWelcomeBundle1, false))
    SetEventVisibleState(SpecialEventID::Arcade, true);
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  std::vector<RoomItemStoreList::Entry> entries;
  _headers.clear();
  // The entries keep the address of the header, so the vector must not reallocate while they are
  // in use. Room for one is enough because a header is added only while the vector is empty; a
  // second pack with its own header would need more.
  _headers.reserve(1);
  for (UpgradeEntry& ue : main->gameDB()._dbUpgrade) {
    // The level is tested first, so that only real event ids are cast and looked up.
    if (!IsSpecial(ue.level) || !GetEventVisibleState(SpecialEventID(ue.level))) continue;
    if (_headers.empty()) {
      _headers.push_back(RoomItemStoreList::Header(ue.level, GetFriendlyEventName(SpecialEventID(ue.level))));
      entries.push_back({&_headers.back(), true});
    }
    entries.push_back({&ue, false});
  }
  // The new rows do not exist yet, so what counts here is the event flag; the call at the end
  // applies it to them.
  UpdateUpgradeItems();
  RoomItemStoreList::Sort(entries);
  RoomItemStoreList::Build(*this, entries, kRowName, MenuItemUpgrades::StoreType::SpecialEvent, 0, gridMenu, MakeRow,
                           menuItems);
  if (Node* info = labelInfo.get()) info->SetShown(menuItems.empty());
  ResortList();
  UpdateUpgradeItems();
}

void AppStoreSpecial::ResortList() {
  RoomItemStoreList::Resort(menuItems, kRowName, gridMenu, uiScrollView);
  for (const Handle<MenuItemUpgrades>& handle : menuItems)
    if (MenuItemUpgrades* row = handle.get(); row && row->ue && row->ue->isHeaderItem && ShowHeader)
      ShowHeader(*row, row->ue->name, "Exclusive Bundle Items");
}

// Works out the flag from bundle ownership, then brings each row into line with it. Without
// AppUpgrades the flag is still stored but no row is touched.
void AppStoreSpecial::UpdateUpgradeItems() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  SetEventLockState(SpecialEventID::Arcade, main && main->_IAPWelcomeBundle1);
  AppUpgrades* app = AppUpgrades::Instance();
  if (!app) return;
  for (const Handle<MenuItemUpgrades>& handle : menuItems) {
    MenuItemUpgrades* row = handle.get();
    if (!row || !row->ue) continue;
    UpgradeEntry& ue = *row->ue;
    // An _Era2 of 0, or an entry without a database row, sets no era limit. Any other value must
    // equal the current era, or the item is locked even when the bundle is owned.
    const int era2 = ue.row ? ue.row->_Era2 : 0;
    const bool unlocked = era2 != 0 && era2 != int(Era()) ? false : GetEventLockState(SpecialEventID(ue.level));
    // SetUnlocked is called only on a real change; the row is redrawn either way.
    if (app->IsUnlocked(ue) != unlocked) app->SetUnlocked(ue, unlocked);
    row->UpdateItem();
    if (ue.isHeaderItem && ShowHeader) ShowHeader(*row, ue.name, "Exclusive Bundle Items");
  }
}

void AppStoreSpecial::DestroyRows() { RoomItemStoreList::Destroy(menuItems); }

// The bundle manager is initialised last, once the page has its list for the new era.
void AppStoreSpecial::OnEraChange() {
  DestroyRows();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  CreateItemList();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  if (WelcomeBundleManager* bundle = WelcomeBundleManager::InstanceIfAny()) bundle->Init();
}

void AppStoreSpecial::RecreateUpgradeItems() {
  DestroyRows();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  CreateItemList();
  UpdateUpgradeItems();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
}

// Does nothing until the settings are initialised. Showing the page clears the flag that
// CheckNewItemsAlert reads, so the badge is not raised again for the same items.
void AppStoreSpecial::OnShown() {
  const PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || !main->settingsInitialised()) return;
  AppBase::OnShown();
  ResortList();
  MySettings::Save(SaveKeys::specialEventNewItems, false);
}

// Headers count in neither number. Without AppUpgrades the total is still right but the locked
// count is 0.
int AppStoreSpecial::CurrentEvent_LockedItemsLeft(int& itemsTotal) const {
  itemsTotal = 0;
  int locked = 0;
  const AppUpgrades* app = AppUpgrades::Instance();
  for (const Handle<MenuItemUpgrades>& handle : menuItems) {
    const MenuItemUpgrades* row = handle.get();
    if (!row || !row->ue || row->ue->isHeaderItem || row->ue->level != int(recentEventID)) continue;
    ++itemsTotal;
    if (app && !app->IsUnlocked(*row->ue)) ++locked;
  }
  return locked;
}

void AppStoreSpecial::CheckNewItemsAlert() {
  if (MySettings::Load(SaveKeys::specialEventNewItems, false)) BadgeEnable(true);
}

// Switching the badge on also lights the store's own; switching it off leaves the store's as it
// is.
void AppStoreSpecial::BadgeEnable(bool enable) {
  AppBase::BadgeEnable(enable);
  if (enable)
    if (AppStore* store = AppStore::Instance()) store->BadgeEnable(true);
}

// A click on a locked item tries to buy it, a click on an unlocked one goes on to AppUpgrades.
// Header rows do not react.
void AppStoreSpecial::Clicked(Object* item) {
  AppBase::Clicked(item);
  auto* row = dynamic_cast<MenuItemUpgrades*>(item);
  AppUpgrades* app = AppUpgrades::Instance();
  if (!row || !row->ue || !app || row->ue->isHeaderItem) return;
  if (!app->IsUnlocked(*row->ue)) {
    BuyItem(*row);
    return;
  }
  app->Clicked(row);
  UpdateUpgradeItems();
}

void AppStoreSpecial::BuyItem(MenuItemUpgrades& mi) {
  PanelMain* main = PanelMain::InstanceIfAny();
  const int cost = mi.ue && mi.ue->row ? mi.ue->row->_HbCost : 0;
  // The balance is checked before anything is spent, and the item is unlocked only if the spending
  // succeeds.
  if (!main || !main->VeriduviCheck(cost, true, IAPSource::BuyEventItem)) return;
  if (main->DeraravuVpend(PanelMain::DeraravuVpendType::EventItem, cost, true,
                          mi.LabelHB ? &mi.LabelHB->node() : nullptr))
    OnItemPurchased(mi);
}

void AppStoreSpecial::OnItemPurchased(MenuItemUpgrades& mi) { RoomItemStoreList::UnlockBought(mi); }

// The list is rebuilt first, so that the rows exist and carry the current unlocked state before
// they are switched. Rows already active are skipped.
void AppStoreSpecial::SpawnAllOfEventType(SpecialEventID id) {
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  RecreateUpgradeItems();
  if (gh::ScrollView* view = uiScrollView.get()) view->ResetPosition();
  AppUpgrades* app = AppUpgrades::Instance();
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!app || !main) return;
  for (const Handle<MenuItemUpgrades>& handle : menuItems) {
    MenuItemUpgrades* row = handle.get();
    if (row && row->ue && !row->ue->isHeaderItem && row->ue->row && row->ue->row->_Level == int(id) &&
        !app->IsActive(*row->ue))
      app->SwitchItem(*row->ue, false, false);
  }
  // Searches the whole database instead of the rows, so it also reaches entries this page does not
  // list.
  for (UpgradeEntry& ue : main->gameDB()._dbUpgrade)
    if (ue.row && ue.row->_ID2 == 16) app->SwitchItem(ue, false, false);
}

// Event 1 with BundleBought gives the key "WB01_BundleBought". A key without a line is spoken as
// "NO LINE FOUND".
void AppStoreSpecial::SpecialSpeech(WBSpeechTypes type, int eventNumber) {
  const char* typeName = type == WBSpeechTypes::BundleBought ? "BundleBought" : "None";
  const std::string key = Format("WB{0:D2}_{1}", eventNumber, typeName);
  const std::string* line = GameDB::Misc_GetString(DB_MiscLines::Instance(), key);
  const std::string text = line ? *line : "NO LINE FOUND";
  if (PanelMain* main = PanelMain::InstanceIfAny()) main->neighbours().Say(text, true);
}

}  // namespace gh
