// What the store pages that list room items (seasonal events, special packs) share: a header row for each group,
// the order of the rows (group, header first, unlocked before locked, then by name, each key a stable tie-break of
// the one before), their names, which fix the grid's order, and taking the rows down again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/upgrades/menu_item_upgrades.h"
#include "engine/scene/handle.h"

namespace gh {

class AppBase;
class Node;
class ScrollView;
struct UpgradeEntry;

namespace RoomItemStoreList {

struct Entry {
  UpgradeEntry* ue;
  bool header;
};
using MakeRow = std::function<MenuItemUpgrades&(Node& grid, const std::string& name)>;

// An unsaved entry that heads the items of a group (its level).
UpgradeEntry Header(int level, std::string name);
bool IsHeader(const UpgradeEntry& ue);
void Sort(std::vector<Entry>& entries);
// One row per entry, named by the format with its position from 0 and its name.
void Build(AppBase& page, const std::vector<Entry>& entries, const char* nameFormat, MenuItemUpgrades::StoreType type,
           int currentEventID, const Handle<Node>& grid, const MakeRow& make,
           std::vector<Handle<MenuItemUpgrades>>& rows);
// Sorts the rows again, renames them from 1 and lays the grid out.
void Resort(std::vector<Handle<MenuItemUpgrades>>& rows, const char* nameFormat, const Handle<Node>& grid,
            const Handle<ScrollView>& scroll);
void Destroy(std::vector<Handle<MenuItemUpgrades>>& rows);
// An item bought on the page: unlocked, its row redrawn, saved, and its bonus counted.
void UnlockBought(MenuItemUpgrades& mi);

}  // namespace RoomItemStoreList

}  // namespace gh
