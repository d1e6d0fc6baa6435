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
  int roomNum = 0;            // Room items only: 1, 2, ... in table order
  bool isHeaderItem = false;  // a section title that a store page makes; never saved

  // Developer tools: forget the item (locked, out of the room), or own it without placing it. Both save, and
  // redraw the item's rows when asked.
  void Lock(bool bUpdate);
  void TestUnlock(bool bUpdate);
  // One line for the development log.
  std::string ToString() const;
};

}  // namespace gh
