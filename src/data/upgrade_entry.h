// One room item usable in the era being played, as the game database builds it from its design row. The room builder
// and the lists add what the player has done with it (unlocked, active, hidden) and the objects built for it.
#pragma once

#include <string>

#include "data/upgrade_slot.h"

namespace gh {

class DB_RoomUpgradesRow;

struct UpgradeEntry {
  const DB_RoomUpgradesRow* row = nullptr;
  int rowID = 0;  // key of the item's saved flags
  int level = 0;  // the row's kind code; event items carry their event's id
  int legacyID = 0;
  int atlasID = 0;
  std::string name;
  std::string icon;
  float versionUnlock = 0;  // 0 when no software version unlocks it
  float unlockBonus = 0;    // percent added to the coin multiplier while a reward item is unlocked
  int era2 = 0;
  UpgradeSlot slot = UpgradeSlot::None;
  int roomNum = 0;  // Room items only: 1, 2, ... in table order
  // A store page's header row for a group of items (an event, a special pack); never saved.
  bool isHeaderItem = false;
};

}  // namespace gh
