// Contact sheets of the room items, drawn from the baked atlases: one per era, per event group and for the Arcade
// pack. Each item stands in its cell as the room puts it together (its parts at their places, in their draw order,
// first frames), over the dashed area its slot keeps within, with its row id and name under it. Artists look them
// over to find the weak drawings; a part that does not fit its slot shows at a glance.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/room_items/db_room_upgrades.h"

namespace gh::sheet {

struct ItemGroup {
  std::string file;   // the sheet's file name, without its folder
  std::string title;  // what the sheet says at its top
  std::vector<const DB_RoomUpgradesRow*> rows;
};

struct SheetOptions {
  int jobs = 2;       // how many sheets are drawn at once
  int picture = 200;  // the square each item is fitted into, in pixels
  // An item whose parts stand in every cell too, in the room's draw order (a computer on every desk, or every
  // computer on one desk); rooms are drawn alone.
  const DB_RoomUpgradesRow* with = nullptr;
};

struct SheetReport {
  std::vector<std::string> faults;   // each naming its row or file; none when every sheet was written whole
  std::vector<std::string> outside;  // the items drawn past their slot's area, by how much on which side
};

class ItemSheets {
 public:
  // The four eras, the event groups in their order and the Arcade pack, each with its rows in table order. Pets live
  // in their own atlas and are left out; a row that belongs nowhere else goes to a last group, "other".
  static std::vector<ItemGroup> Groups(const std::vector<DB_RoomUpgradesRow>& rows);

  // Writes each group's sheet into `out` from the atlases that a bake wrote into `assets`. An item whose sprite is
  // missing is drawn as a red cross and named among the faults; one whose solid drawing (past its shadow's and
  // glow's soft rim) stands past its slot's area gets a red area and is listed.
  static SheetReport Draw(const std::vector<ItemGroup>& groups, const std::filesystem::path& assets,
                          const std::filesystem::path& out, const SheetOptions& options = {});
};

}  // namespace gh::sheet
