// Every room item names sprites of the room atlases and an icon; this reads the art sources the way the baker does
// and lists each row that would find a name missing, so that no drawing is forgotten.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "art/art_sources.h"
#include "data/room_items/db_room_upgrades.h"

namespace gh {
namespace {

// Builds the names from the kind: five poses plus two walks of four frames make 13, with two more
// for MiniTM and one more for Yoda.
std::vector<std::string> PetSprites(const std::string& kind) {
  std::vector<std::string> sprites{kind + "_Idle00", kind + "_Idle01", kind + "_Sit", kind + "_Lie00", kind + "_Lie01"};
  for (const char* walk : {"_WalkSouth", "_WalkNorth"})
    for (const char* frame : {"00", "01", "02", "03"}) sprites.push_back(kind + walk + frame);
  if (kind == "MiniTM") sprites.insert(sprites.end(), {"MiniTM_Leave00", "MiniTM_Return00"});
  if (kind == "Yoda") sprites.push_back("Yoda_Float00");
  return sprites;
}

// What a row asks for that no source draws.
std::vector<std::string> Missing(const DB_RoomUpgradesRow& row, SpriteNames& names) {
  std::vector<std::string> missing;
  // An empty name asks for nothing and is passed over. Indexing names adds an empty set for an
  // atlas not yet there, which is why the map is taken by non-const reference; every name sought
  // in it is then listed as missing.
  auto need = [&](const std::string& atlas, const std::string& name) {
    if (!name.empty() && !Has(names[atlas], name)) missing.push_back(atlas + "/" + name);
  };
  need("ui", row._IconName);
  const auto layout = nlohmann::json::parse(row._Data, nullptr, false);
  const auto& parent = layout["parent"];
  if (row._SlotName == "Pet") {
    // A pet's sprites follow from its petType alone, so its children are not looked at.
    for (const std::string& sprite : PetSprites(parent.value("petType", ""))) need("pets", sprite);
    return missing;
  }
  const std::string atlas = row._SlotName == "Room" ? "backdrops" : "room_items";
  for (const auto& child : layout.value("children", nlohmann::json::array())) {
    need(atlas, child.value("spritename", ""));
    for (const auto& animation : child.value("animations", nlohmann::json::array())) {
      for (const auto& frame : animation.value("frames", nlohmann::json::array())) need(atlas, frame.value("name", ""));
      const std::string prefix = animation.value("namePrefix", "");
      // The set is sorted, so if any name starts with the prefix, the first one not less than it
      // does: "Fan_" lands on "Fan_00". Reaching the end or a name with another beginning means
      // that nothing matches.
      auto after = names[atlas].lower_bound(prefix);
      if (!prefix.empty() && (after == names[atlas].end() || !after->starts_with(prefix)))
        missing.push_back(atlas + "/" + prefix + "...");
    }
  }
  return missing;
}

TEST(RoomItemArt, EveryRowFindsItsSpritesAndIcon) {
  SpriteNames names = BakedNames();
  for (const auto& row : DB_RoomUpgrades::Instance().Rows) {
    // A row without layout data is skipped whole, its icon included.
    if (row._Data.empty()) continue;
    const std::vector<std::string> missing = Missing(row, names);
    std::string list;
    for (const auto& name : missing) list += " " + name;
    EXPECT_TRUE(missing.empty()) << "ID_" << row._ID << " " << row._Name << " lacks" << list;
  }
}

TEST(RoomItemArt, APetThatLacksAPoseIsListed) {
  SpriteNames names;
  // A copy, so the changes below leave the shared table as it was.
  DB_RoomUpgradesRow row = DB_RoomUpgrades::Instance().Rows.front();
  row._SlotName = "Pet";
  row._IconName = "IconStore_Newt";
  row._Data = R"({"parent":{"prefab":"PetNewt","petType":"Newt"}})";
  for (const std::string& sprite : PetSprites("Newt")) names["pets"].insert(sprite);
  names["ui"].insert("IconStore_Newt");
  // The full set must pass first; only then does the single entry expected below prove that the
  // erased frame caused it.
  EXPECT_TRUE(Missing(row, names).empty());
  names["pets"].erase("Newt_WalkNorth02");
  EXPECT_EQ(Missing(row, names), std::vector<std::string>{"pets/Newt_WalkNorth02"});
}

}  // namespace
}  // namespace gh
