/*
 * Checks how room items are sorted into groups and how these groups are drawn as PNG sheets. The
 * first tests look at the grouping alone, with made-up rows and with the shipped table. The
 * drawing tests write a tiny atlas to a temporary folder, run Groups and then Draw, and read back
 * the sheets and the report. Groups point into the rows they were made from, so a test keeps its
 * rows alive until the drawing is done.
 */
#include "sheet/item_sheets.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "bake/image.h"

namespace gh::sheet {
namespace {

namespace fs = std::filesystem;

DB_RoomUpgradesRow Row(int id, int era, int level, const std::string& slot, const std::string& sprite = "Box") {
  // Starts from a shipped row, so the fields not set below hold real values. The table must have
  // at least one row.
  DB_RoomUpgradesRow row = DB_RoomUpgrades::Instance().Rows.front();
  row._ID = id;
  row._Era = era;
  row._Level = level;
  row._SlotName = slot;
  row._Name = "Item " + std::to_string(id);
  // The parent's xPos of -17 comes first in the text; a later test finds it by that string to move
  // the item.
  row._Data = R"({"parent":{"xPos":-17,"yPos":62},"children":[{"name":"main","depth":-18,"spritename":")" + sprite +
              R"(","xPos":0,"yPos":0}]})";
  return row;
}

// The file of the group that holds the row, or "" when none does.
std::string GroupOf(const std::vector<ItemGroup>& groups, int id) {
  // Returns the first group that holds the row; a row listed twice would not show here.
  for (const ItemGroup& group : groups)
    for (const DB_RoomUpgradesRow* row : group.rows)
      if (row->_ID == id) return group.file;
  return "";
}

TEST(ItemSheets, EachItemGoesToItsEraEventOrPack) {
  // Rows of era 0 are told apart by level: -500 is the first event, -513 the fourteenth, -1000000
  // the arcade, and -1 fits none. A row with an era stays with it even when its level is negative,
  // as rows 2 and 8 do. The slot "Pet" gets no sheet, but "Pet Bed" must not be mistaken for it.
  const std::vector<DB_RoomUpgradesRow> rows{
      Row(1, 2, 5, "Bookcase"),    Row(2, 4, -1, "Lamp"), Row(3, 0, -500, "Poster"),  Row(4, 0, -513, "Computer"),
      Row(5, 0, -1000000, "Room"), Row(6, 1, -1, "Pet"),  Row(7, 0, -1, "Side Desk"), Row(8, 3, -100, "Pet Bed"),
  };
  const auto groups = ItemSheets::Groups(rows);
  const std::pair<int, const char*> expected[] = {
      {1, "era2-prehistoric.png"},
      {2, "era4-fantasy.png"},
      {3, "event01-christmas-2015.png"},
      {4, "event14-christmas-2020.png"},
      {5, "arcade.png"},
      {6, ""},
      {7, "other.png"},
      {8, "era3-futuretopia.png"},
  };
  for (const auto& [id, file] : expected) EXPECT_EQ(GroupOf(groups, id), file) << "row " << id;
  // Only groups with items get a sheet.
  EXPECT_EQ(groups.size(), 7u);
}

TEST(ItemSheets, EveryShippedItemIsOnASheetOfItsOwn) {
  const auto& rows = DB_RoomUpgrades::Instance().Rows;
  const auto groups = ItemSheets::Groups(rows);
  size_t shown = 0;
  for (const ItemGroup& group : groups) {
    EXPECT_NE(group.file, "other.png") << group.rows.front()->_Name << " belongs to no era or event";
    shown += group.rows.size();
  }
  // A row left out makes the sum too small, one listed twice too large. Pets and rows without data
  // are not drawn and so not expected.
  EXPECT_EQ(shown, size_t(std::count_if(rows.begin(), rows.end(),
                                        [](const auto& row) { return row._SlotName != "Pet" && !row._Data.empty(); })));
}

class ItemSheetsDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("glimmerhoard-sheet-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "atlases/room_items");
    // One sprite, a red square of 8 x 8 room units standing on its bottom middle.
    bake::Image page(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) std::copy_n("\xff\x00\x00\xff", 4, page.At(x, y));
    std::string error;
    ASSERT_TRUE(page.WritePng(root / "atlases/room_items/page-0.png", error)) << error;
    // Draw wants both atlases, though the items use just one, so both files describe the same
    // page. At 0.5 pixels per unit the 4 pixels of the sprite are 8 units wide.
    for (const char* atlas : {"room_items", "backdrops"})
      std::ofstream(root / "atlases" / (std::string(atlas) + ".json"))
          << R"({"atlas": ")" << atlas
          << R"(", "premultiplied": false, "pages": [{"file": "room_items/page-0.png", "width": 4, "height": 4}],
                "sprites": {"Box": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "unit": "room", "pixelsPerUnit": 0.5,
                                    "size": [8, 8], "pivot": [4, 0]}}, "animations": {}})";
  }
  void TearDown() override { fs::remove_all(root); }

  // How many pixels of the sheet are the sprite's red.
  int RedPixels(const fs::path& png) {
    int width = 0, height = 0, channels = 0;
    // Asks for four channels whatever the file has, so that the step of i * 4 below holds. An
    // unreadable file gives -1, which differs from a sheet without red.
    stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    if (!pixels) return -1;
    int red = 0;
    for (int i = 0; i < width * height; ++i)
      red += pixels[i * 4] > 240 && pixels[i * 4 + 1] < 16 && pixels[i * 4 + 2] < 16;
    stbi_image_free(pixels);
    return red;
  }

  fs::path root;
};

TEST_F(ItemSheetsDraw, DrawsTheItemsAndNamesWhatIsMissing) {
  const std::vector<DB_RoomUpgradesRow> rows{Row(1, 1, 2, "Poster"), Row(2, 1, 3, "Poster", "Gone"),
                                             Row(3, 1, 4, "Poster", "Box")};
  auto groups = ItemSheets::Groups(rows);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(ItemSheets::Draw(groups, root, root / "sheets").faults,
            std::vector<std::string>{"ID_2 Item 2: sprite 'Gone' is not in the atlas"});
  const int red = RedPixels(root / "sheets/era1-modern.png");
  // Two squares drawn, each some hundreds of pixels at the sheet's scale; the missing one gets a cross, not red.
  EXPECT_GT(red, 2 * 400);
  // Takes Item 3 out, which leaves one good item and the missing one. The same file is drawn
  // again, now with a single job, and should hold half the red, give or take a tenth of that half.
  groups.front().rows.pop_back();
  ASSERT_EQ(ItemSheets::Draw(groups, root, root / "sheets", {.jobs = 1}).faults.size(), 1u);
  EXPECT_NEAR(RedPixels(root / "sheets/era1-modern.png"), red / 2, red / 20);
}

TEST_F(ItemSheetsDraw, AnItemPastItsSlotsAreaIsListed) {
  // The poster's area is x -40..-4: standing at x -2, the 8 units wide square reaches 6 past its right edge; one at
  // -7.5 pokes out by half a unit, no more than an outline may.
  std::vector<DB_RoomUpgradesRow> rows{Row(1, 1, 2, "Poster"), Row(2, 1, 3, "Poster"), Row(3, 1, 4, "Poster")};
  // The first of each pair is an index into rows, so Items 2 and 3 are moved. Item 1 stays at -17
  // and covers -21 to -13, well inside the area.
  for (auto [row, x] : {std::pair{1, "-2"}, {2, "-7.5"}}) {
    std::string& data = rows[size_t(row)]._Data;
    data.replace(data.find("-17"), 3, x);
  }
  const SheetReport report = ItemSheets::Draw(ItemSheets::Groups(rows), root, root / "sheets");
  // An item out of its area is still drawn, so it is listed apart from the faults.
  EXPECT_TRUE(report.faults.empty());
  EXPECT_EQ(report.outside, std::vector<std::string>{"ID_2 Item 2: drawn past its slot's area (right 6.0)"});
}

TEST_F(ItemSheetsDraw, AtlasThatIsNotThereIsNamed) {
  fs::remove(root / "atlases/backdrops.json");
  const std::vector<DB_RoomUpgradesRow> rows{Row(1, 1, 2, "Poster")};
  const auto faults = ItemSheets::Draw(ItemSheets::Groups(rows), root, root / "sheets").faults;
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("backdrops.json"), std::string::npos) << faults[0];
  // The atlases are checked before anything is written, so a missing one leaves no half-made
  // output behind.
  EXPECT_FALSE(fs::exists(root / "sheets"));
}

}  // namespace
}  // namespace gh::sheet
