/*
 * Checks how AtlasIndex turns the JSON text of an atlas into pages, sprites and animations, and
 * how AssetPaths finds a baked folder and names the files in it. One small index text feeds both
 * halves: the parse tests read it whole or with one piece replaced, and the last test writes it to
 * disk and loads it back. A failed read gives an empty result and puts its reason in the caller's
 * string. The folder tests build their trees under a temporary root that is wiped before and
 * after.
 */
#include "engine/assets/atlas_index.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/asset_paths.h"

namespace gh {
namespace {

// Both sprites fit the 64 by 32 page: Panel ends at 42, 22 and Badge at 62, 18. The size is the
// pixels divided by pixelsPerUnit, so 40 / 2 = 20 and 16 / 8 = 2. The error table below searches
// for pieces of this text, so a change in spacing or order here has to be made there too.
const char* kIndex = R"({"atlas": "ui", "premultiplied": false,
  "pages": [{"file": "ui/panels-0.png", "width": 64, "height": 32}],
  "sprites": {"Panel": {"page": 0, "x": 2, "y": 2, "w": 40, "h": 20, "unit": "interface", "pixelsPerUnit": 2,
                        "size": [20, 10], "pivot": [10, 5], "slices": [4, 3, 4, 5]},
              "Badge": {"page": 0, "x": 46, "y": 2, "w": 16, "h": 16, "unit": "room", "pixelsPerUnit": 8,
                        "size": [2, 2], "pivot": [1, 1]}},
  "animations": {"Blink": 4}})";

TEST(AtlasIndex, ParsesPagesSpritesAndAnimations) {
  std::string error;
  auto index = AtlasIndex::Parse(kIndex, error);
  ASSERT_TRUE(index) << error;
  EXPECT_EQ(index->name, "ui");
  ASSERT_EQ(index->pages.size(), 1u);
  EXPECT_EQ(index->pages[0].file, "ui/panels-0.png");
  const AtlasSprite* panel = index->Find("Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->x, 2);
  // The last of the four slices, 5, is the bottom one.
  EXPECT_FLOAT_EQ(panel->sliceBottom, 5);
  EXPECT_FLOAT_EQ(panel->UnitScale(), 1);
  const AtlasSprite* badge = index->Find("Badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->HasSlices());
  // Badge is a room sprite with 8 pixels per unit, Panel an interface sprite with 2, and the scale
  // comes out at 4 against 1.
  EXPECT_FLOAT_EQ(badge->UnitScale(), 4);
  EXPECT_EQ(index->Find("Missing"), nullptr);
  EXPECT_EQ(index->animations.at("Blink"), 4);
}

TEST(AtlasIndex, ReportsWhatIsWrongInsteadOfThrowing) {
  // Works on a fresh copy, so rows do not add up. It replaces the first match, which for "x": 2 is
  // Panel's. A piece that is not in the text makes find return npos, and replace then throws.
  auto broken = [](const std::string& from, const std::string& to) {
    std::string text = kIndex;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // In the rows about pages, page 3 is named where page 0 is the sole one, and a width of 400 from
  // x 2 ends at 402 on a page 64 wide.
  const std::pair<std::string, std::string> table[] = {
      {"{\"atlas\": ", "not valid JSON"},
      {"[1, 2, 3]", "index: must be an object"},
      {broken("\"premultiplied\": false", "\"premultiplied\": 0"), "premultiplied"},
      {broken("\"page\": 0, \"x\": 2", "\"page\": 3, \"x\": 2"), "sprite Panel: names a page that is not there"},
      {broken("\"w\": 40", "\"w\": 400"), "sprite Panel: lies outside its page"},
      {broken("\"unit\": \"room\"", "\"unit\": \"cubit\""), "sprite Badge: unit"},
      {broken("\"pivot\": [10, 5]", "\"pivot\": [10]"), "sprite Panel: pivot must be a list of 2 numbers"},
      {broken("\"x\": 2,", "\"x\": \"2\","), "sprite Panel: x must be a whole number"},
      {broken("\"Blink\": 4", "\"Blink\": 0"), "animation Blink"},
  };
  for (const auto& [text, says] : table) {
    std::string error;
    EXPECT_FALSE(AtlasIndex::Parse(text, error)) << says;
    // Comparing a part of the message checks that it names the sprite or field at fault, and
    // leaves the rest of the wording free.
    EXPECT_NE(error.find(says), std::string::npos) << error;
  }
}

class AssetFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("glimmerhoard-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run may have left, which Find could otherwise pick up. The root
    // itself is first made by Baked.
    std::filesystem::remove_all(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // An empty atlases folder inside is enough for Find to take the folder as a bake in these tests.
  void Baked(const std::filesystem::path& folder) { std::filesystem::create_directories(root / folder / "atlases"); }
  std::filesystem::path root;
};

TEST_F(AssetFolders, FindsTheBakeBesideTheProgramFirst) {
  Baked("build/assets");
  Baked("share/glimmerhoard/assets");
  std::filesystem::create_directories(root / "build/tests");
  std::filesystem::create_directories(root / "bin");
  // From build the answer is its own assets folder, from build/tests the one a level up, and from
  // bin the one under the neighbouring share folder.
  EXPECT_EQ(AssetPaths::Find(root / "build")->Root(), root / "build/assets");
  EXPECT_EQ(AssetPaths::Find(root / "build/tests")->Root(), root / "build/assets");
  EXPECT_EQ(AssetPaths::Find(root / "bin")->Root(), root / "share/glimmerhoard/assets");
  EXPECT_FALSE(AssetPaths::Find(root / "elsewhere"));
}

TEST_F(AssetFolders, NamesBakedFilesAndLoadsAnIndexWithItsPagesBesideIt) {
  Baked("assets");
  AssetPaths paths(root / "assets");
  EXPECT_EQ(paths.Music("Modern"), root / "assets/music/Modern.ogg");
  EXPECT_EQ(paths.Sound("Coin"), root / "assets/sounds/Coin.ogg");
  // The stream is a temporary, so the file is closed and complete before Load opens it. It does
  // not create folders, so Baked has to come first.
  std::ofstream(paths.Atlas("ui")) << kIndex;
  std::string error;
  auto index = AtlasIndex::Load(paths.Atlas("ui"), error);
  ASSERT_TRUE(index) << error;
  // Parse leaves the page as ui/panels-0.png; Load puts the folder of the index in front of it.
  EXPECT_EQ(index->pages[0].file, (root / "assets/atlases/ui/panels-0.png").string());
  EXPECT_FALSE(AtlasIndex::Load(paths.Atlas("pets"), error));
  EXPECT_NE(error.find("pets.json"), std::string::npos);
}

}  // namespace
}  // namespace gh
