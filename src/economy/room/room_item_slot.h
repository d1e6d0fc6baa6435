// One place in the room and the item that fills it: its active item, its hidden item, or nothing.
#pragma once

#include <string_view>
#include <utility>

#include "data/upgrade_slot.h"
#include "engine/base/enum_names.h"

namespace gh {

// Layouts name slots in their trigger tables, and logs name them.
template <>
struct EnumTable<UpgradeSlot> {
  static constexpr std::pair<UpgradeSlot, std::string_view> entries[] = {{UpgradeSlot::None, "None"},
                                                                         {UpgradeSlot::Poster, "Poster"},
                                                                         {UpgradeSlot::PictureFrame, "PictureFrame"},
                                                                         {UpgradeSlot::Bookcase, "Bookcase"},
                                                                         {UpgradeSlot::DeskChair, "DeskChair"},
                                                                         {UpgradeSlot::Lamp, "Lamp"},
                                                                         {UpgradeSlot::Computer, "Computer"},
                                                                         {UpgradeSlot::SideDesk, "SideDesk"},
                                                                         {UpgradeSlot::Pet, "Pet"},
                                                                         {UpgradeSlot::Room, "Room"},
                                                                         {UpgradeSlot::PetBed, "PetBed"},
                                                                         {UpgradeSlot::ResetStart, "ResetStart"}};
};

struct UpgradeEntry;

struct RoomItemSlot {
  UpgradeSlot slotType = UpgradeSlot::None;
  UpgradeEntry* ue = nullptr;  // valid until the room is built again
};

}  // namespace gh
