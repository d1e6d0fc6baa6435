// A scratch folder for one baker test, with the fixture sources copied in and ways to edit and inspect them.
#pragma once

#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "bake/baker.h"
#include "engine/assets/atlas_index.h"

namespace gh::bake {

// Gives a test its own copy of the sources under root/assets and bakes into root/out. Nothing is
// baked until the test calls Bake, and a later call meets the output of the earlier one, which is
// what the tests of repeated bakes build on.
class BakeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The suite name is the alias used in TEST_F, so test files that share this class still get
    // different folders. The process id keeps runs at the same time apart.
    root = std::filesystem::temp_directory_path() / ("glimmerhoard-bake-" + std::string(test->test_suite_name()) + "-" +
                                                     test->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    // Tests edit and delete sources, so they work on a copy and leave the fixtures as they were.
    std::filesystem::copy(std::filesystem::path(GH_BAKE_FIXTURES) / "assets", assets(),
                          std::filesystem::copy_options::recursive);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  std::filesystem::path assets() const { return root / "assets"; }
  std::filesystem::path out() const { return root / "out"; }

  BakeReport Bake() { return Baker::Run({assets(), out(), 3}); }

  // Creates the folders on the way and replaces a file that is already there. The stream closes at
  // the end of the statement, so a Bake right after it reads the full text.
  void Write(const std::filesystem::path& relative, const std::string& text) {
    std::filesystem::create_directories((assets() / relative).parent_path());
    std::ofstream(assets() / relative, std::ios::binary | std::ios::trunc) << text;
  }

  // A failed load is recorded and an empty index returned, so the test goes on. The index comes
  // back by value: a pointer from Find on an unnamed result is good until the end of that
  // statement.
  AtlasIndex Index(const std::string& atlas) {
    std::string error;
    auto index = AtlasIndex::Load(out() / "atlases" / (atlas + ".json"), error);
    EXPECT_TRUE(index) << error;
    return index ? *index : AtlasIndex{};
  }

  // A pixel of a sprite, counted from its top-left on its page, as RGBA.
  std::array<int, 4> Pixel(const AtlasIndex& index, const std::string& sprite, int x, int y) {
    const AtlasSprite* found = index.Find(sprite);
    if (!found) {
      // ADD_FAILURE is used because the ASSERT macros need a function that returns void. The
      // caller gets four zeros.
      ADD_FAILURE() << "no sprite " << sprite;
      return {};
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(index.pages[size_t(found->page)].file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
      ADD_FAILURE() << "cannot read the page of " << sprite;
      return {};
    }
    // The last argument of stbi_load forces four bytes a pixel, whatever the file holds. For a
    // sprite at 2, 2 on a page 64 wide, pixel 1, 3 starts at byte (5 * 64 + 3) * 4 = 1292.
    const stbi_uc* at = pixels + (size_t(found->y + y) * width + found->x + x) * 4;
    std::array<int, 4> rgba{at[0], at[1], at[2], at[3]};
    stbi_image_free(pixels);
    return rgba;
  }

  std::filesystem::path root;
};

}  // namespace gh::bake
