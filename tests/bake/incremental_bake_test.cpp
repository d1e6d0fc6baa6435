/*
 * Checks that a repeated bake redoes what has to be redone and leaves the rest alone. The tests
 * bake once, change a source or an output, bake again into the same folder, and compare file
 * times, the atlas index or the count of baked outputs. The first bake is always needed, as it
 * sets up the state the second one is measured against.
 */
#include <gtest/gtest.h>

#include <map>

#include "bake_fixture.h"

namespace gh::bake {
namespace {

using IncrementalBake = BakeFixture;
using Stamps = std::map<std::string, std::filesystem::file_time_type>;

// Names are kept relative to the folder. Comparing two of these maps shows added, removed and
// rewritten files at once. Folders are left out, so the map holds the times of files alone.
Stamps StampsBelow(const std::filesystem::path& folder) {
  Stamps stamps;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) stamps[entry.path().lexically_relative(folder).string()] = entry.last_write_time();
  return stamps;
}

TEST_F(IncrementalBake, SecondBakeWithNothingChangedWritesNothing) {
  BakeReport first = Bake();
  ASSERT_TRUE(first.Ok());
  // Without this, a baker that did nothing at all would pass the check for zero below.
  EXPECT_GT(first.baked, 0);
  Stamps before = StampsBelow(out());
  BakeReport second = Bake();
  EXPECT_TRUE(second.Ok());
  EXPECT_EQ(second.baked, 0);
  EXPECT_EQ(StampsBelow(out()), before);
}

TEST_F(IncrementalBake, EditedFileRedoesOnlyItsOwnPages) {
  ASSERT_TRUE(Bake().Ok());
  Stamps before = StampsBelow(out());
  Write("art/room_items/modern/Lamp.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-4 -20 8 24'><rect x='-4' y='-20' width='8' height='24' "
        "fill='#123456'/></svg>");
  ASSERT_TRUE(Bake().Ok());
  Stamps after = StampsBelow(out());
  // The lamp has a page of its own, apart from the desk's. Indexing a map with an unknown name
  // adds a default time, and two of those are equal, so the names here must match the output paths
  // exactly.
  EXPECT_NE(after["atlases/room_items/modern/Lamp-0.png"], before["atlases/room_items/modern/Lamp-0.png"]);
  EXPECT_EQ(after["atlases/room_items/modern/Desk-0.png"], before["atlases/room_items/modern/Desk-0.png"]);
  EXPECT_EQ(after["atlases/ui/panels-0.png"], before["atlases/ui/panels-0.png"]);
  EXPECT_EQ(after["music/Jingle.ogg"], before["music/Jingle.ogg"]);
  // The last number of the new viewBox, -4 -20 8 24, is the height.
  EXPECT_FLOAT_EQ(Index("room_items").Find("Lamp")->height, 24);
  EXPECT_NE(Index("room_items").Find("Desk_Chair"), nullptr);  // untouched groups stay in the index
}

TEST_F(IncrementalBake, RemovedSourcesTakeTheirPagesAndSoundsWithThem) {
  ASSERT_TRUE(Bake().Ok());
  std::filesystem::remove(assets() / "art/room_items/modern/Lamp.svg");
  std::filesystem::remove(assets() / "sounds/Blip.sound");
  ASSERT_TRUE(Bake().Ok());
  EXPECT_EQ(Index("room_items").Find("Lamp"), nullptr);
  // The page list shrinks along with the sprites; what remains is the desk's page.
  EXPECT_EQ(Index("room_items").pages.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(out() / "atlases/room_items/modern/Lamp-0.png"));
  EXPECT_FALSE(std::filesystem::exists(out() / "sounds/Blip.ogg"));
  EXPECT_TRUE(std::filesystem::exists(out() / "music/Jingle.ogg"));
}

TEST_F(IncrementalBake, DeletedOutputIsMadeAgain) {
  ASSERT_TRUE(Bake().Ok());
  std::filesystem::remove(out() / "atlases/ui/panels-0.png");
  std::filesystem::remove(out() / "music/Jingle.ogg");
  BakeReport again = Bake();
  ASSERT_TRUE(again.Ok());
  // The sources have not changed, so the lost files alone cause the work: one page and one tune.
  EXPECT_EQ(again.baked, 2);
  EXPECT_TRUE(std::filesystem::exists(out() / "atlases/ui/panels-0.png"));
  EXPECT_TRUE(std::filesystem::exists(out() / "music/Jingle.ogg"));
}

}  // namespace
}  // namespace gh::bake
