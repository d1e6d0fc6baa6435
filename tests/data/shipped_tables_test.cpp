// Holds the shipped room-item, investment and task sheets to the rules the game relies on.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "data/investments/db_investments.h"
#include "data/room_items/db_room_upgrades.h"
#include "data/tasks/db_tasks.h"
#include "data/upgrade_slot.h"

namespace gh {
namespace {

const DB_RoomUpgrades& Rooms() { return DB_RoomUpgrades::Instance(); }
// Ids start at 1 and have no gaps, so row N sits at index N - 1. The argument must lie between 1
// and 381, as nothing here checks it.
const DB_RoomUpgradesRow& Room(int id) { return Rooms().Rows[static_cast<size_t>(id - 1)]; }

// The kind of a room item, by its Level code.
std::string Kind(int level) {
  // Ladder rows carry their own level, 1 to 25 in each era, while the other kinds use zero or
  // negative codes.
  if (level >= 1) return "ladder";
  if (level == 0) return "starting";
  if (level == -1) return "reward";
  if (level == -100) return "early";
  // Both bounds count: event codes run from -500 down to -513, and a code between -101 and -499
  // falls through to "unknown".
  if (level <= -500 && level >= -513) return "event";
  if (level == -1000000) return "arcade";
  // No expected count has this key, so a row with a stray code makes the comparison of the count
  // maps fail.
  return "unknown";
}

// Words the game rewrites for a female character; "%%" in front of a line keeps them.
bool HasGenderedWord(const std::string& text) {
  // The match is by case, so both spellings are listed; a word in capitals such as "HE" is not
  // found.
  static const std::set<std::string> words{"man", "he", "his", "guy", "him", "sir",
                                           "Man", "He", "His", "Guy", "Him", "Sir"};
  std::string word;
  // The added space closes the last word. Without it a text ending in "him" would leave the loop
  // before that word was looked up.
  for (char c : text + " ") {
    // Letters, digits and underscores build a word, so "the" is not taken for "he". The cast is
    // needed because isalnum is undefined for negative char values, which bytes outside ASCII can
    // have.
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      word += c;
    } else {
      if (words.contains(word)) return true;
      word.clear();
    }
  }
  return false;
}

TEST(ShippedRoomItems, KeysIdsAndCountsByEraAndKind) {
  ASSERT_EQ(Rooms().Rows.size(), 381u);
  std::map<std::pair<int, std::string>, int> counts;
  for (size_t i = 0; i < Rooms().Rows.size(); ++i) {
    const DB_RoomUpgradesRow& row = Rooms().Rows[i];
    EXPECT_EQ(row._ID, static_cast<int>(i + 1));
    EXPECT_EQ(Rooms().rowNames[i], "ID_" + std::to_string(i + 1));
    // A new key starts at zero, so the map ends up with one counter for each pair of era and kind
    // that occurs.
    ++counts[{row._Era, Kind(row._Level)}];
  }
  // The enumerators count from 0 while the ids count from 1, which makes an enumerator usable as
  // an index into Rows.
  EXPECT_EQ(static_cast<int>(DB_RoomUpgrades::rowIds::ID_381), 380);
  const std::map<std::pair<int, std::string>, int> expected{
      {{1, "ladder"}, 25},  {{2, "ladder"}, 25},  {{3, "ladder"}, 25},  {{4, "ladder"}, 25}, {{1, "starting"}, 8},
      {{2, "starting"}, 3}, {{3, "starting"}, 3}, {{4, "starting"}, 3}, {{0, "reward"}, 13}, {{1, "reward"}, 31},
      {{2, "reward"}, 29},  {{3, "reward"}, 30},  {{4, "reward"}, 29},  {{3, "early"}, 6},   {{4, "early"}, 6},
      {{0, "event"}, 112},  {{0, "arcade"}, 8},
  };
  // Comparing whole maps also catches a pair that nobody expected. The counts add up to the 381
  // rows: 100 ladder, 17 starting, 132 reward, 12 early, 112 event and 8 arcade.
  EXPECT_EQ(counts, expected);
}

TEST(ShippedRoomItems, SlotTotalsAndTheSlotsThatBonusesDependOn) {
  std::map<std::string, int> slots;
  for (const auto& row : Rooms().Rows) {
    ++slots[row._SlotName];
    EXPECT_NE(UpgradeSlotFromName(row._SlotName), UpgradeSlot::None) << row._ID;
    bool deskOrComputer = row._SlotName == "Desk/Chair" || row._SlotName == "Computer";
    // Four runs of eight ids. The loop further down checks that each run holds four desk chairs
    // followed by four computers.
    bool rewardDeskRange = (row._ID >= 83 && row._ID <= 90) || (row._ID >= 111 && row._ID <= 118) ||
                           (row._ID >= 178 && row._ID <= 185) || (row._ID >= 259 && row._ID <= 266);
    // Among the reward rows these two slots may occur only inside the runs, and must fill them.
    // GetItemBonus pays 30 for them and 20 for other furniture, so a wrong slot name would change
    // a bonus.
    if (row._Level == -1) {
      EXPECT_EQ(deskOrComputer, rewardDeskRange) << row._ID << " " << row._Name;
    }
  }
  const std::map<std::string, int> expected{
      {"Side Desk", 51},  {"Poster", 50},   {"Lamp", 49}, {"Bookcase", 48}, {"Picture Frame", 48},
      {"Desk/Chair", 46}, {"Computer", 45}, {"Pet", 18},  {"Room", 17},     {"Pet Bed", 9}};
  EXPECT_EQ(slots, expected);
  for (int first : {83, 111, 178, 259}) {
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Room(first + k)._SlotName, k < 4 ? "Desk/Chair" : "Computer");
  }
  const std::vector<std::string> early{"Side Desk", "Poster", "Picture Frame", "Lamp", "Bookcase", "Pet Bed"};
  // The two groups of six early items, 12 rows in all, keep the same order of slots.
  for (int first : {126, 208}) {
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Room(first + k)._SlotName, early[static_cast<size_t>(k)]);
  }
}

TEST(ShippedRoomItems, NumberColumnsFollowTheKind) {
  int versions = 0, text1 = 0, comments = 0, headlines = 0, icons = 0;
  // A multiset, because the number 17 is used by two pets and a plain set would hide the second.
  std::multiset<int> petNumbers;
  for (const auto& row : Rooms().Rows) {
    std::string kind = Kind(row._Level);
    bool pet = row._SlotName == "Pet";
    if (row._Version != 0) ++versions;
    // An equality between two conditions works both ways: a ladder or early row without a version
    // fails, and so does another kind with one. That gives 100 + 12 = 112 versions.
    EXPECT_EQ(row._Version != 0, kind == "ladder" || kind == "early") << row._ID;
    // Ladder rows of era 1 repeat their level here and row 62 has 26; the other rows hold 0.
    int oldId = row._Era == 1 && kind == "ladder" ? row._Level : row._ID == 62 ? 26 : 0;
    EXPECT_EQ(row._OldID, oldId) << row._ID;
    if (pet) petNumbers.insert(row._ID2);
    EXPECT_EQ(pet, row._ID2 != 0) << row._ID;
    EXPECT_EQ(row._Era2, kind == "arcade" ? 1 : 0) << row._ID;
    EXPECT_EQ(row._AtlasID, 0);
    // The row's own cost is consulted for pets, so a pet may cost 100 or nothing. Any other amount
    // gives an expected 0 and fails; the count after the loop settles how many cost 100.
    int hb = kind == "event" ? 5000 : kind == "arcade" ? 25 : row._HbCost == 100 && pet ? 100 : 0;
    EXPECT_EQ(row._HbCost, hb) << row._ID;
    text1 += !row._Text1.empty();
    comments += !row._CharacterComment.empty();
    EXPECT_EQ(row._CharacterComment.empty(), kind == "starting") << row._ID;
    headlines += !row._NewsLineItem.empty();
    EXPECT_EQ(!row._NewsLineProgress.empty(), kind == "ladder" && row._Era == 1) << row._ID;
    icons += !row._IconName.empty();
  }
  EXPECT_EQ(versions, 112);
  EXPECT_EQ(text1, 381 - 254);
  // Only the 17 starting rows have no comment: 381 - 17 = 364.
  EXPECT_EQ(comments, 364);
  EXPECT_EQ(headlines, 232);
  EXPECT_EQ(icons, 381 - 15);
  std::multiset<int> expectedPets;
  for (int n = 1; n <= 17; ++n) expectedPets.insert(n);
  expectedPets.insert(17);
  EXPECT_EQ(petNumbers, expectedPets);
  int storePets = 0;
  for (const auto& row : Rooms().Rows) storePets += row._SlotName == "Pet" && row._HbCost == 100;
  EXPECT_EQ(storePets, 12);
}

TEST(ShippedRoomItems, TellingRows) {
  const auto& apartment = Room(1);
  // Compared as text, so the order of the keys and the missing blanks count too. The larger
  // layouts below are parsed first and compared value by value.
  EXPECT_EQ(apartment._Data,
            R"({"parent":{"xPos":0,"yPos":0},"children":[{"name":"main","depth":-20,"spritename":"Room0-Rundown",)"
            R"("xPos":0,"yPos":0}]})");
  EXPECT_EQ(apartment._IconName, "");
  const auto& shredder = Room(9);
  EXPECT_EQ(shredder.GetStringData("Version"), "1.3");
  EXPECT_EQ(shredder._IconName, "IconUp-PaperShredder");
  EXPECT_EQ(shredder._CharacterComment, "Extra security for my bitcoin paper wallets.");
  auto layout = nlohmann::json::parse(shredder._Data);
  EXPECT_EQ(layout["parent"]["xPos"], -26);
  EXPECT_EQ(layout["children"][0]["spritename"], "Side1-Paper-shredder00");
  EXPECT_EQ(layout["children"][0]["adjust"].size(), 2u);
  EXPECT_EQ(layout["children"][0]["animations"][0]["frames"].size(), 12u);
  EXPECT_EQ(layout["children"][0]["animations"][0]["loopDelay"], 7);
  EXPECT_EQ(Room(14)._Data, R"({"parent":{"prefab":"PetDog","petType":"Dog"}})");
  EXPECT_EQ(Room(14)._Text1, "Unlocks at DorOzevo v.6.0 (Modern Era)");
  EXPECT_EQ(Room(62)._IconName, "IconStore_Cat");
  EXPECT_EQ(Room(126)._IconName, "IU_Era3_FoodCubeDispenser");
  EXPECT_EQ(nlohmann::json::parse(Room(126)._Data)["children"][0]["spritename"], "RI_Era3_SideDesk_1");
  EXPECT_EQ(Room(190)._IconName, "IUE1_HolidayTree");
  EXPECT_EQ(Room(190)._NewsLineItem, "");
  EXPECT_EQ(Room(338)._IconName, "IUS01_Room1");
  EXPECT_EQ(Room(338)._CharacterComment, "Nothing like sticky arcade buttons and neon lights to set the mining mood!");
  // The one comment written with a line break at its end is read without it.
  EXPECT_FALSE(Room(381)._CharacterComment.ends_with('\n'));
}

TEST(ShippedRoomItems, LayoutsAreValidAndSpritesBelongToOneItem) {
  std::map<std::string, int> spriteOwner;
  for (const auto& row : Rooms().Rows) {
    SCOPED_TRACE(row._ID);
    // With exceptions turned off, broken JSON gives a discarded value instead of a throw. That
    // value is not an object, so the next check ends the test with the row id in its trace.
    auto layout = nlohmann::json::parse(row._Data, nullptr, false);
    ASSERT_TRUE(layout.is_object());
    // layout is not const, so [] on a missing key adds a null instead of failing, and the check
    // then reports it.
    ASSERT_TRUE(layout["parent"].is_object());
    const auto& parent = layout["parent"];
    if (row._SlotName == "Pet") {
      // The prefab name is built from the pet type, as in "PetDog" for "Dog". Pets bring no
      // sprites of their own, so the rest of the loop is skipped.
      EXPECT_EQ(parent["prefab"], "Pet" + parent["petType"].get<std::string>());
      EXPECT_FALSE(layout.contains("children"));
      continue;
    }
    EXPECT_TRUE(parent["xPos"].is_number() && parent["yPos"].is_number());
    ASSERT_TRUE(layout["children"].is_array());
    ASSERT_FALSE(layout["children"].empty());
    for (const auto& child : layout["children"]) {
      EXPECT_TRUE(child["name"].is_string() && child["spritename"].is_string());
      EXPECT_TRUE(child["depth"].is_number() && child["xPos"].is_number() && child["yPos"].is_number());
      std::vector<std::string> sprites{child["spritename"]};
      // Both keys are optional; a missing one is read as an empty array, which leaves only the
      // child's own sprite to check.
      for (const auto& animation : child.value("animations", nlohmann::json::array())) {
        for (const auto& frame : animation.value("frames", nlohmann::json::array())) sprites.push_back(frame["name"]);
      }
      for (const std::string& sprite : sprites) {
        if (sprite.empty()) continue;
        // Room backdrops and furniture are different atlases.
        std::string key = (row._SlotName == "Room" ? "backdrop:" : "item:") + sprite;
        // emplace keeps the first owner and reports whether the key was new. A row may therefore
        // use one sprite in many frames, while a second row that uses it fails.
        auto [at, fresh] = spriteOwner.emplace(key, row._ID);
        EXPECT_TRUE(fresh || at->second == row._ID) << sprite << " is also row " << at->second;
      }
    }
  }
}

TEST(ShippedRoomItems, GameTextMarkers) {
  int markedComments = 0, markedTicker = 0, named = 0;
  for (const auto& row : Rooms().Rows) {
    for (const std::string* text : {&row._CharacterComment, &row._NewsLineItem, &row._NewsLineProgress}) {
      bool marked = text->starts_with("%%");
      // The address of the text tells which column it is: comments have their own counter, and the
      // two headline columns share the other.
      if (marked) (text == &row._CharacterComment ? markedComments : markedTicker)++;
      if (text->find("%name%") != std::string::npos) ++named;
      // A marker only matters on a line with a word the rewriting would change.
      if (marked) {
        EXPECT_TRUE(HasGenderedWord(*text)) << row._ID << ": " << *text;
      }
    }
  }
  EXPECT_EQ(markedComments, 33);
  EXPECT_EQ(markedTicker, 21);
  EXPECT_EQ(named, 12);
}

TEST(ShippedRoomItems, LookupsByKeyText) {
  // A failed lookup by key writes to stderr. Capturing it keeps the test output quiet and lets the
  // message be checked.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Rooms().GetRow("ID_0"), nullptr);
  EXPECT_EQ(Rooms().GetRow("id_1"), nullptr);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("ID_0 is not a member of the rowIds enumeration."), std::string::npos);
  EXPECT_EQ(Rooms().GetRow("ID_381"), &Rooms().Rows.back());
  EXPECT_EQ(Room(9).GetStringData("version"), "");
  // A row has 17 columns besides its key, so index 17 is one past the last and reads as empty
  // text.
  EXPECT_EQ(Room(9).GetStringDataByIndex(17), "");
}

TEST(ShippedRoomItems, StoreHeaderRowsStayOutOfTheTable) {
  DB_RoomUpgradesRow header("ID_HDR", "-1", "0", "-507", "Halloween 2018", "Header", "", "0", "", "0", "0", "0", "0",
                            "0", "", "", "", "");
  // The constructor takes text cells and converts them. This -507 lies in the range that Kind
  // calls "event", so such a row in the table would change the counts above.
  EXPECT_EQ(header._Level, -507);
  EXPECT_EQ(header._ID, -1);
  for (const auto& row : Rooms().Rows) EXPECT_NE(&row, &header);
}

TEST(ShippedInvestments, TwentyFivePerEraInLevelOrder) {
  const DB_Investments& table = DB_Investments::Instance();
  ASSERT_EQ(table.Rows.size(), 100u);
  // Element 0 counts flavour lines and element 1 news lines, matching k in the loop below.
  int marked[2] = {0, 0};
  int named = 0;
  for (size_t i = 0; i < table.Rows.size(); ++i) {
    const auto& row = table.Rows[i];
    SCOPED_TRACE(row._ID);
    EXPECT_EQ(row._ID, static_cast<int>(i + 1));
    EXPECT_EQ(table.rowNames[i], "ID_" + std::to_string(i + 1));
    // Index 25 is the first row of the second era: 25 / 25 + 1 = 2, with level 25 % 25 + 1 = 1.
    EXPECT_EQ(row._Era, static_cast<int>(i / 25 + 1));
    EXPECT_EQ(row._Level, static_cast<int>(i % 25 + 1));
    std::string prefix = row._Era == 1 ? "IconInv_" : "II_Era" + std::to_string(row._Era) + "_";
    EXPECT_TRUE(row._IconName.starts_with(prefix)) << row._IconName;
    EXPECT_FALSE(row._Name.empty() || row._FlavorLine.empty() || row._NewsLine.empty());
    // size() counts bytes, so a character outside ASCII uses up more than one of the 107.
    EXPECT_LE(row._FlavorLine.size(), 107u);
    EXPECT_LE(row._NewsLine.size(), 290u);
    for (int k = 0; k < 2; ++k) {
      const std::string& text = k == 0 ? row._FlavorLine : row._NewsLine;
      if (text.starts_with("%%")) {
        ++marked[k];
        EXPECT_TRUE(HasGenderedWord(text)) << text;
      }
      named += text.find("%name%") != std::string::npos;
    }
  }
  EXPECT_EQ(marked[0], 8);
  EXPECT_EQ(marked[1], 12);
  EXPECT_EQ(named, 2);
  EXPECT_EQ(table.Rows[0]._IconName, "IconInv_Lottery");
  EXPECT_EQ(table.Rows[0]._FlavorLine, "Lotto time! My lucky numbers are 4, 8, 15, and infinity.");
  EXPECT_EQ(table.Rows[25]._Name, "The Wheel");
  EXPECT_EQ(table.Rows[25]._IconName, "II_Era2_TheWheel");
  EXPECT_EQ(table.Rows[99]._IconName, "II_Era4_CastlesintheSky");
}

TEST(ShippedTexts, NoLineIsUsedTwice) {
  // One map serves both tables, so a room item that repeats an investment's line is caught as
  // well. The value remembers where a text was first seen, for the message.
  std::map<std::string, std::string> seen;
  auto add = [&](const std::string& text, const std::string& where) {
    // Empty cells are common and would otherwise count as repeats of each other.
    if (text.empty()) return;
    auto [at, fresh] = seen.emplace(text, where);
    EXPECT_TRUE(fresh) << where << " repeats " << at->second << ": " << text;
  };
  for (const auto& row : Rooms().Rows) {
    std::string id = "room item " + std::to_string(row._ID);
    add(row._CharacterComment, id);
    add(row._NewsLineItem, id);
    add(row._NewsLineProgress, id);
  }
  for (const auto& row : DB_Investments::Instance().Rows) {
    std::string id = "investment " + std::to_string(row._ID);
    add(row._FlavorLine, id);
    add(row._NewsLine, id);
  }
}

TEST(ShippedTasks, TheTutorialAndTheUnusedRows) {
  const DB_Tasks& tasks = DB_Tasks::Instance();
  ASSERT_EQ(tasks.Rows.size(), 29u);
  for (size_t i = 0; i < tasks.Rows.size(); ++i) {
    // Task ids go up in steps of five, so the last of the 29 rows, at index 28, is ID_140, and a
    // key such as ID_1 does not exist.
    EXPECT_EQ(tasks.rowNames[i], "ID_" + std::to_string(5 * i));
    EXPECT_EQ(tasks.Rows[i]._ID, std::to_string(5 * i));
  }
  EXPECT_EQ(static_cast<int>(DB_Tasks::rowIds::ID_140), 28);
  EXPECT_EQ(tasks.Rows[3]._Description, "Upgrade DorOzevo to v.1.3");
  EXPECT_EQ(tasks.Rows[0].GetStringData("Hb"), "1");
  EXPECT_EQ(&tasks.GetRow(DB_Tasks::rowIds::ID_5), &tasks.Rows[1]);
  EXPECT_EQ(tasks.Rows[6]._Instructions, "Oh no!  Here's 2 veriduvis so you can skip this!");
  testing::internal::CaptureStderr();
  EXPECT_EQ(tasks.GetRow("ID_1"), nullptr);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("ID_1 is not a member"), std::string::npos);
  for (size_t i = 17; i < tasks.Rows.size(); ++i) {
    if (i == 21) continue;  // "Browse Supercharges"
    // Apart from the id these rows are blank in each column. Comparing the whole printed row, with
    // its closing blank, checks that in one go.
    EXPECT_EQ(tasks.Rows[i].ToString(),
              "{ID : " + tasks.Rows[i]._ID +
                  "} {Description : } {Coins : } {Hb : } {Tutorial : } {Instructions : } {RewardText1 : } "
                  "{RewardText2 : } ");
  }
}

}  // namespace
}  // namespace gh
