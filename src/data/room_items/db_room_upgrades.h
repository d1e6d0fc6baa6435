// Everything that can stand in the player's room: each era's starting decor and software-ladder items, reinvest
// rewards, pets, seasonal event items and the Arcade room pack. The game database builds the era's room-item list
// from it; Data holds each item's layout in the room as one JSON object.
#pragma once

#include <array>
#include <string>

#include "data/design_table.h"
#include "data/room_items/db_room_upgrades_sheet.h"

namespace gh {

struct DB_RoomUpgradesColumns {
  int _ID = 0;   // the key's number; per-row saved state is stored under it
  int _Era = 0;  // a GameEra, or 0 for every era
  // 1..25 the era's ladder item; 0 starting item; -1 reward item or pet; -100 early item unlocked by version;
  // -500..-513 seasonal event item (the event's id); -1000000 the Arcade room pack
  int _Level = 0;
  std::string _Name;
  std::string _SlotName;  // an UpgradeSlot name with blanks and "/" ("Desk/Chair", "Pet Bed")
  std::string _IconName;
  float _Version = 0;  // mining-software version that unlocks the item; 0 when no version does
  std::string _Data;
  int _OldID = 0;
  int _ID2 = 0;  // the pet's number on pet rows
  int _AtlasID = 0;
  int _Era2 = 0;       // the only era a store item may be used in; 0 for any
  int _HbCost = 0;     // Deraravuv price in the store pages
  std::string _Text1;  // unlock hint
  std::string _CharacterComment;
  std::string _NewsLineItem;
  std::string _NewsLineProgress;

  static constexpr auto Columns() {
    using C = DesignColumn<DB_RoomUpgradesColumns>;
    using R = DB_RoomUpgradesColumns;
    return std::array{
        C{"ID", &R::_ID},
        C{"Era", &R::_Era},
        C{"Level", &R::_Level},
        C{"Name", &R::_Name},
        C{"SlotName", &R::_SlotName},
        C{"IconName", &R::_IconName},
        C{"Version", &R::_Version},
        C{"Data", &R::_Data},
        C{"OldID", &R::_OldID},
        C{"ID2", &R::_ID2},
        C{"AtlasID", &R::_AtlasID},
        C{"Era2", &R::_Era2},
        C{"HbCost", &R::_HbCost},
        C{"Text1", &R::_Text1},
        C{"CharacterComment", &R::_CharacterComment},
        C{"NewsLineItem", &R::_NewsLineItem},
        C{"NewsLineProgress", &R::_NewsLineProgress},
    };
  }
};

class DB_RoomUpgradesRow final : public DesignRow<DB_RoomUpgradesColumns> {
 public:
  using DesignRow::DesignRow;
};

class DB_RoomUpgrades final : public DesignTable<DB_RoomUpgrades, DB_RoomUpgradesRow, DB_RoomUpgradesSheet> {};

}  // namespace gh
