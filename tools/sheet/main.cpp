// glimmerhoard-sheet: draws a contact sheet of the room items per era, per event group and for the Arcade pack, from
// what the baker wrote.
//   glimmerhoard-sheet --assets build/assets --out sheets [--only WORD | --rows ID,ID...] [--with ID] [--split N]
//   [--picture PX]
//   [--jobs N]
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <thread>

#include "data/room_items/db_room_upgrades.h"
#include "sheet/item_sheets.h"

// Narrows the groups step by step, by word, by row ids, then by page size, and hands what is left
// to Draw. Returns 0 when all went well, 1 when a sheet had faults and 2 when the request matches
// nothing.
int main(int argc, char** argv) {
  CLI::App app{"Draws contact sheets of Glimmerhoard's room items from the baked atlases."};
  std::string assets, out, only;
  std::vector<int> picked;
  size_t split = 0;
  int picture = 200;
  int with = 0;
  // hardware_concurrency may return 0 when it cannot tell; the clamp makes that 1.
  int jobs = int(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  app.add_option("--assets", assets, "the baked assets (atlases/ inside)")->required();
  app.add_option("--out", out, "the folder the sheets go to")->required();
  app.add_option("--only", only, "draw only the sheets whose file name holds this word");
  app.add_option("--rows", picked, "draw these rows, by id, on one sheet: rows.png")->delimiter(',');
  app.add_option("--split", split, "at most this many items a sheet, the rest on further sheets (name-2.png, ...)");
  app.add_option("--with", with, "stand this row's item, by id, in every cell too (a computer on each desk)");
  app.add_option("--picture", picture, "the square each item is fitted into, in pixels")->check(CLI::Range(40, 1000));
  app.add_option("--jobs", jobs, "how many sheets to draw at once")->check(CLI::Range(1, 64));
  CLI11_PARSE(app, argc, argv);

  auto groups = gh::sheet::ItemSheets::Groups(gh::DB_RoomUpgrades::Instance().Rows);
  // Without --only the word is empty, which find meets at position 0, so every group stays.
  std::erase_if(groups, [&](const auto& group) { return group.file.find(only) == std::string::npos; });
  if (!picked.empty()) {
    gh::sheet::ItemGroup rows{"rows.png", "Rows", {}};
    // Rows come in the order the ids were given, and an id given twice is drawn twice. Only groups
    // that passed --only are searched.
    for (int id : picked)
      for (const auto& group : groups)
        for (const auto* row : group.rows)
          if (row->_ID == id) rows.rows.push_back(row);
    groups = {rows};
  }
  // The emptiness test must come first, as front() on an empty vector is undefined. A group
  // without rows can only be the picked one.
  if (groups.empty() || groups.front().rows.empty()) {
    fmt::print(stderr, "no sheet holds what was asked for\n");
    return 2;
  }
  if (split > 0) {
    std::vector<gh::sheet::ItemGroup> pages;
    for (const auto& group : groups) {
      // With 20 items and a split of 8 the pages start at 0, 8 and 16 and hold 8, 8 and 4.
      for (size_t first = 0, page = 1; first < group.rows.size(); first += split, ++page) {
        auto& part = pages.emplace_back(group);
        part.rows.assign(group.rows.begin() + long(first),
                         group.rows.begin() + long(std::min(first + split, group.rows.size())));
        // A group that fits on one sheet keeps its plain name and title.
        if (group.rows.size() <= split) continue;
        // Goes in before the four characters of ".png", which every group's file ends with:
        // arcade.png gives arcade-1.png, arcade-2.png.
        part.file.insert(part.file.size() - 4, fmt::format("-{}", page));
        part.title += fmt::format(" ({})", page);
      }
    }
    groups = std::move(pages);
  }
  const gh::DB_RoomUpgradesRow* companion = nullptr;
  // Rooms and pets are refused because companions are cut from the room items' atlas, and theirs
  // are others.
  for (const auto& row : gh::DB_RoomUpgrades::Instance().Rows)
    if (with != 0 && row._ID == with && row._SlotName != "Room" && row._SlotName != "Pet") companion = &row;
  if (with != 0 && !companion) {
    fmt::print(stderr, "--with {}: no room item other than a room or a pet has that id\n", with);
    return 2;
  }
  // The braces fill SheetOptions by position, so they must follow the order of its fields.
  const auto report = gh::sheet::ItemSheets::Draw(groups, assets, out, {jobs, picture, companion});
  for (const auto& fault : report.faults) fmt::print(stderr, "error: {}\n", fault);
  for (const auto& item : report.outside) fmt::print(stderr, "note: {}\n", item);
  for (const auto& group : groups) fmt::print("{}/{}: {} items\n", out, group.file, group.rows.size());
  // Items drawn past their area are only notes and leave the exit code alone.
  return report.faults.empty() ? 0 : 1;
}
