// The room is alive: screens flicker, lamps and fires glow, water runs, and a few items bob, scroll or shift colour.
// This reads every layout with the art sources and names each item that should move but stands still, because its
// layout lost its animation or its drawing lost its frames.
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

using Json = nlohmann::json;

// The rows whose items play frames, by what moves in them.
const std::map<std::string, std::vector<int>> kAnimated = {
    {"a screen flickers or scrolls",
     {3,   16,  17,  25,  26,  32,  33,  36,  45,  53,  59,  87,  88,  89,  90,  115, 117, 118, 125, 137, 154, 156,
      159, 183, 184, 204, 207, 222, 230, 238, 264, 265, 266, 274, 275, 292, 316, 329, 330, 332, 348, 356, 365, 380}},
    {"a light glows or flickers",
     {5,   13,  23,  31,  41,  50,  58,  65,  68,  75,  94,  98,  103, 104, 129, 136, 145, 151, 153, 157, 170, 171, 173,
      192, 200, 211, 218, 227, 235, 244, 251, 256, 271, 281, 286, 293, 299, 315, 323, 334, 341, 359, 361, 372, 378}},
    {"a fire burns", {191, 357}},
    {"water or a brew moves", {19, 39, 208}},
    {"something else stirs", {9, 127, 270, 283}},
};

// The rows whose parts carry a behaviour, with the part and, for a sky, its speed.
struct Behaviour {
  int row;
  const char* part;
  const char* name;
  double speed = 0;
};
const Behaviour kBehaviours[] = {
    {21, "main", "ItemMove"},        {193, "main", "ItemMove"},           {232, "main", "ItemMove"},
    {252, "main", "ItemMove"},       {312, "main", "ItemMove"},           {351, "main", "ItemMove"},
    {353, "main", "ItemMove"},       {149, "BG", "CustomBGScroller", 10}, {231, "LoopTile", "CustomBGScroller", 5},
    {371, "main", "ItemColorShift"},
};

// How many frames an animation shows, counting only those that some source draws.
size_t Frames(const Json& animation, const std::set<std::string>& atlas) {
  std::set<std::string> frames;
  if (animation.value("simple", false)) {
    const std::string prefix = animation.value("namePrefix", "");
    for (auto it = atlas.lower_bound(prefix); !prefix.empty() && it != atlas.end() && it->starts_with(prefix); ++it)
      frames.insert(*it);
  } else {
    for (const Json& frame : animation.value("frames", Json::array()))
      if (Has(atlas, frame.value("name", ""))) frames.insert(frame.value("name", ""));
  }
  return frames.size();
}

const DB_RoomUpgradesRow& Row(int id) { return DB_RoomUpgrades::Instance().Rows.at(id - 1); }

Json Children(const DB_RoomUpgradesRow& row) {
  return Json::parse(row._Data, nullptr, false).value("children", Json::array());
}

TEST(RoomMotionArt, EveryItemThatShouldMovePlaysFramesThatAreDrawn) {
  SpriteNames names = BakedNames();
  for (const auto& [what, rows] : kAnimated)
    for (int id : rows) {
      const DB_RoomUpgradesRow& row = Row(id);
      const std::set<std::string>& atlas = names[row._SlotName == "Room" ? "backdrops" : "room_items"];
      size_t most = 0;
      for (const Json& child : Children(row))
        for (const Json& animation : child.value("animations", Json::array()))
          most = std::max(most, Frames(animation, atlas));
      EXPECT_GE(most, 2u) << "ID_" << id << " " << row._Name << ": " << what << ", but nothing plays";
    }
}

TEST(RoomMotionArt, TheBehavioursSitOnTheirPartsAndNowhereElse) {
  std::map<int, const Behaviour*> expected;
  for (const Behaviour& behaviour : kBehaviours) expected[behaviour.row] = &behaviour;
  for (const auto& row : DB_RoomUpgrades::Instance().Rows) {
    if (row._Data.empty()) continue;
    const Json children = Children(row);
    std::vector<std::string> found;
    for (const Json& child : children)
      for (const Json& script : child.value("scripts", Json::array())) {
        const std::string name = script.value("name", "");
        found.push_back(child.value("name", "") + ":" + name);
        auto it = expected.find(row._ID);
        if (it != expected.end() && name == "CustomBGScroller") {
          EXPECT_EQ(script.value("paramX", 0.0), it->second->speed) << row._Name;
        }
        // A part that bobs takes nothing with it: its item may have no frames drawn over it.
        for (const Json& other : children) {
          if (name != "ItemMove" || &other == &child) continue;
          EXPECT_TRUE(other.value("animations", Json::array()).empty())
              << row._Name << ": " << other.value("name", "") << " stays behind as " << child.value("name", "")
              << " bobs";
        }
      }
    auto it = expected.find(row._ID);
    const std::vector<std::string> wanted =
        it == expected.end() ? std::vector<std::string>{}
                             : std::vector<std::string>{std::string(it->second->part) + ":" + it->second->name};
    EXPECT_EQ(found, wanted) << "ID_" << row._ID << " " << row._Name;
  }
}

}  // namespace
}  // namespace gh
