// The places in the room that a room item can fill. Each slot shows at most one item at a time.
#pragma once

#include <string_view>

namespace gh {

// Stored as an int in saves, so the numbers never change.
enum class UpgradeSlot : int {
  None = 0,
  Poster = 1,
  PictureFrame = 2,
  Bookcase = 3,
  DeskChair = 4,
  Lamp = 5,
  Computer = 6,
  SideDesk = 7,
  Pet = 8,
  Room = 9,
  PetBed = 10,
  ResetStart = 11,  // the list's "Revert to Starting Decor" row, never a room slot
};

// The slot that a room-item row's SlotName names: the member name once every blank and "/" is dropped ("Desk/Chair"
// is DeskChair). Anything else is None.
UpgradeSlot UpgradeSlotFromName(std::string_view slotName);

}  // namespace gh
