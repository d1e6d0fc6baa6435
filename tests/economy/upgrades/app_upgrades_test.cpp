#include "economy/upgrades/app_upgrades.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "data/room_items/db_room_upgrades.h"

namespace gh {
namespace {

TEST(AppUpgradesPlaces, APartMovesBesideTheDeskThatStandsInTheRoom) {
  // The paper shredder's layout: (-13, 0) beside the workstation (33), (3, 5) beside the glass desk (24).
  RoomItemBuilder::Child shredder{.at = {0, 0}, .adjust = {{33, {-13, 0}}, {24, {3, 5}}}};
  EXPECT_EQ(AppUpgrades::AdjustedPosition(shredder, {1, 4, 9}), (Vec2{0, 0}));
  EXPECT_EQ(AppUpgrades::AdjustedPosition(shredder, {24, 9}), (Vec2{3, 5}));
  EXPECT_EQ(AppUpgrades::AdjustedPosition(shredder, {33, 9}), (Vec2{-13, 0}));
  // Both present: the later entry wins.
  EXPECT_EQ(AppUpgrades::AdjustedPosition(shredder, {33, 24}), (Vec2{3, 5}));
}

class AppUpgradesPicks : public ::testing::Test {
 protected:
  // Any design row of the era: the picks read only its era.
  static const DB_RoomUpgradesRow& RowOfEra(int era) {
    for (const auto& row : DB_RoomUpgrades::Instance().Rows)
      if (row._Era == era) return row;
    throw std::runtime_error("no row of the era");
  }
  const DB_RoomUpgradesRow& modern = RowOfEra(1);
  const DB_RoomUpgradesRow& prehistoric = RowOfEra(2);
  std::vector<UpgradeEntry> entries;
  std::set<int> set;  // the rows whose flag the pick asks about

  AppUpgradesPicks() {
    auto add = [&](int row, int level, float version, const DB_RoomUpgradesRow& design) {
      UpgradeEntry ue;
      ue.row = &design;
      ue.rowID = row;
      ue.level = level;
      ue.versionUnlock = version;
      ue.slot = UpgradeSlot::SideDesk;
      entries.push_back(ue);
    };
    add(8, 0, 0, modern);        // the Modern starting item
    add(9, 1, 1.3f, modern);     // a ladder item
    add(21, 13, 13, modern);     // a later ladder item
    add(70, 0, 0, prehistoric);  // another era's starting item
    add(90, -1, 0, modern);      // a reward item
  }
  AppUpgrades::IsSet Flag() {
    return [this](const UpgradeEntry& ue) { return set.contains(ue.rowID); };
  }
  int Start(int era) {
    UpgradeEntry* ue = AppUpgrades::PickStartItem(entries, UpgradeSlot::SideDesk, era, Flag());
    return ue ? ue->rowID : 0;
  }
  int Best(const UpgradeEntry* skip = nullptr) {
    UpgradeEntry* ue = AppUpgrades::PickBestUnlocked(entries, UpgradeSlot::SideDesk, skip, Flag());
    return ue ? ue->rowID : 0;
  }
};

TEST_F(AppUpgradesPicks, ASlotStartsWithItsSavedItemElseTheErasStartingItem) {
  EXPECT_EQ(Start(1), 8);
  EXPECT_EQ(Start(2), 70);
  EXPECT_EQ(Start(3), 0);  // an era without a starting item for the slot leaves it empty
  set = {21, 9};           // a damaged save with two placed: the first in list order wins
  EXPECT_EQ(Start(1), 9);
  EXPECT_EQ(AppUpgrades::PickStartItem(entries, UpgradeSlot::Lamp, 1, Flag()), nullptr);
}

TEST_F(AppUpgradesPicks, TheRefillTakesTheHighestUnlockedLadderItemOnly) {
  EXPECT_EQ(Best(), 0);
  set = {8, 90};  // starting and reward items are never chosen
  EXPECT_EQ(Best(), 0);
  set = {8, 9, 21, 90};
  EXPECT_EQ(Best(), 21);
  EXPECT_EQ(Best(&entries[2]), 9);
}

}  // namespace
}  // namespace gh
