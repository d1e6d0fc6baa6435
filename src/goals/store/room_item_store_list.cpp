/*
 * Turns upgrade entries, headers included, into store rows and keeps those rows in order while the
 * page is open. A page orders its entries with Sort, has Build make a row for each through the
 * page's own callback, and calls Resort when the order may have changed; Destroy takes the rows
 * down. Sort and Resort share one comparison, so the same state gives the same order in both. The
 * caller's list holds handles, which can go empty when a row dies elsewhere.
 */
#include "goals/store/room_item_store_list.h"

#include <algorithm>

#include "core/app_base.h"
#include "core/panel_main.h"
#include "data/upgrade_entry.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/base/composite_format.h"
#include "engine/scene/node.h"
#include "engine/ui/scroll_view.h"

namespace gh::RoomItemStoreList {

namespace {

// A header never counts as unlocked, and without an AppUpgrades nothing does, so items of a group
// are then ordered by name alone.
bool Unlocked(const UpgradeEntry& ue) {
  const AppUpgrades* app = AppUpgrades::Instance();
  return app && !ue.isHeaderItem && app->IsUnlocked(ue);
}

// The lower level comes first, so group -3 stands above group -2.
bool Before(const UpgradeEntry& a, const UpgradeEntry& b) {
  if (a.level != b.level) return a.level < b.level;
  if (a.isHeaderItem != b.isHeaderItem) return a.isHeaderItem;
  const bool ua = Unlocked(a), ub = Unlocked(b);
  if (ua != ub) return ua;
  return a.name < b.name;
}

}  // namespace

UpgradeEntry Header(int level, std::string name) {
  UpgradeEntry header;
  header.level = level;
  header.rowID = level;  // groups are negative: never a saved item's id
  header.name = std::move(name);
  header.isHeaderItem = true;
  return header;
}

bool IsHeader(const UpgradeEntry& ue) { return ue.isHeaderItem; }

void Sort(std::vector<Entry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return Before(*a.ue, *b.ue); });
}

void Build(AppBase& page, const std::vector<Entry>& entries, const char* nameFormat, MenuItemUpgrades::StoreType type,
           int currentEventID, const Handle<Node>& grid, const MakeRow& make,
           std::vector<Handle<MenuItemUpgrades>>& rows) {
  Node* parent = grid.get();
  if (!parent || !make) return;
  // Rows are added after whatever the list already holds, so a rebuild needs Destroy first.
  for (size_t i = 0; i < entries.size(); ++i) {
    MenuItemUpgrades& row = make(*parent, Format(nameFormat, int(i), entries[i].ue->name));
    row.AppParent = &page;
    row.isUnlockItem = false;
    row.storeType = type;
    row.currentEventID = currentEventID;
    row.SetEntry(*entries[i].ue);
    rows.emplace_back(&row);
  }
}

void Resort(std::vector<Handle<MenuItemUpgrades>>& rows, const char* nameFormat, const Handle<Node>& grid,
            const Handle<ScrollView>& scroll) {
  // Empty handles and rows without an entry must go first, as the comparison and the renaming
  // dereference both.
  std::erase_if(rows, [](const Handle<MenuItemUpgrades>& h) { return !h || !h->ue; });
  std::stable_sort(rows.begin(), rows.end(), [](const Handle<MenuItemUpgrades>& a, const Handle<MenuItemUpgrades>& b) {
    return Before(*a->ue, *b->ue);
  });
  for (size_t i = 0; i < rows.size(); ++i) rows[i]->node().set_name(Format(nameFormat, int(i + 1), rows[i]->ue->name));
  Node* parent = grid.get();
  if (Grid* layout = parent ? parent->Get<Grid>() : nullptr) {
    const float extent = layout->Reposition();
    if (ScrollView* view = scroll.get()) view->SetContentExtent(extent);
  }
}

void Destroy(std::vector<Handle<MenuItemUpgrades>>& rows) {
  AppUpgrades* app = AppUpgrades::Instance();
  for (const Handle<MenuItemUpgrades>& handle : rows) {
    MenuItemUpgrades* row = handle.get();
    if (!row) continue;
    // The item's runtime list drops its handle before the node goes, so it keeps no entry for a
    // destroyed row.
    if (app && row->ue) std::erase_if(app->Runtime(*row->ue).menuItems, [row](auto& h) { return h.get() == row; });
    row->node().Destroy();
  }
  rows.clear();
}

void UnlockBought(MenuItemUpgrades& mi) {
  PanelMain* main = PanelMain::InstanceIfAny();
  AppUpgrades* app = AppUpgrades::Instance();
  if (!main || !app || !mi.ue) return;
  // The flag is set before the rest, so the redraw, the save and the bonus count all follow the
  // new state.
  app->SetUnlocked(*mi.ue, true);
  mi.UpdateItem();
  app->Save(*mi.ue);
  main->UpdateCoinBonuses();
}

}  // namespace gh::RoomItemStoreList
