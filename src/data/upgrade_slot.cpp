/*
 * Maps a sheet's slot name to its enum value: "Desk/Chair" loses its slash and matches
 * "DeskChair", with case significant.
 */
#include "data/upgrade_slot.h"

#include <array>
#include <string>
#include <utility>

namespace gh {

UpgradeSlot UpgradeSlotFromName(std::string_view slotName) {
  std::string bare;
  for (char c : slotName) {
    if (c != ' ' && c != '/') bare += c;
  }
  // The array size is fixed, so a new slot needs both an entry and a larger count.
  static constexpr std::array<std::pair<std::string_view, UpgradeSlot>, 12> kNames{{
      {"None", UpgradeSlot::None},
      {"Poster", UpgradeSlot::Poster},
      {"PictureFrame", UpgradeSlot::PictureFrame},
      {"Bookcase", UpgradeSlot::Bookcase},
      {"DeskChair", UpgradeSlot::DeskChair},
      {"Lamp", UpgradeSlot::Lamp},
      {"Computer", UpgradeSlot::Computer},
      {"SideDesk", UpgradeSlot::SideDesk},
      {"Pet", UpgradeSlot::Pet},
      {"Room", UpgradeSlot::Room},
      {"PetBed", UpgradeSlot::PetBed},
      {"ResetStart", UpgradeSlot::ResetStart},
  }};
  for (auto [name, slot] : kNames) {
    if (name == bare) return slot;
  }
  // An unknown or empty name gives the same result as "None".
  return UpgradeSlot::None;
}

}  // namespace gh
