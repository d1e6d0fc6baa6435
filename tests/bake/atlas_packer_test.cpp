/*
 * Checks the packer's promises on many sprites, on one sprite and on one that is too large. Pack
 * takes a list of sizes and returns pages plus one placement per size in the same order, or an
 * empty result with a message. The checks treat a sprite as a box widened by the padding on all
 * four sides.
 */
#include "bake/atlas_packer.h"

#include <gtest/gtest.h>

namespace gh::bake {
namespace {

TEST(AtlasPacker, ManySpritesFillSeveralPagesWithoutOverlapping) {
  std::vector<PackSize> sizes;
  // A fixed seed and unsigned arithmetic, which wraps at 32 bits, give the same 300 sizes on each
  // run, from 20 to 299 pixels a side.
  uint32_t seed = 7;
  for (int i = 0; i < 300; ++i) {
    seed = seed * 1664525u + 1013904223u;
    sizes.push_back({int(20 + seed % 280), int(20 + (seed >> 12) % 280)});
  }
  std::string error;
  auto packed = AtlasPacker::Pack(sizes, error);
  ASSERT_TRUE(packed) << error;
  ASSERT_EQ(packed->placements.size(), sizes.size());
  EXPECT_GE(packed->pages.size(), 2u);

  const int pad = AtlasPacker::kPadding;
  for (size_t i = 0; i < sizes.size(); ++i) {
    // Placement i belongs to size i. Its x and y are the corner of the sprite itself, with the
    // padding outside it, hence the minus and plus pad below.
    const PackPlacement& a = packed->placements[i];
    const PackSize& page = packed->pages[size_t(a.page)];
    ASSERT_LE(page.width, AtlasPacker::kMaxPage);
    ASSERT_LE(page.height, AtlasPacker::kMaxPage);
    ASSERT_GE(a.x - pad, 0);
    ASSERT_GE(a.y - pad, 0);
    ASSERT_LE(a.x + sizes[i].width + pad, page.width);
    ASSERT_LE(a.y + sizes[i].height + pad, page.height);
    for (size_t j = i + 1; j < sizes.size(); ++j) {
      const PackPlacement& b = packed->placements[j];
      if (a.page != b.page) continue;
      // Padded boxes never overlap, so each sprite's extruded border is its own.
      bool apart = a.x + sizes[i].width + pad <= b.x - pad || b.x + sizes[j].width + pad <= a.x - pad ||
                   a.y + sizes[i].height + pad <= b.y - pad || b.y + sizes[j].height + pad <= a.y - pad;
      ASSERT_TRUE(apart) << i << " and " << j;
    }
  }
}

TEST(AtlasPacker, OneSpriteGetsAPageJustLargeEnough) {
  std::string error;
  auto packed = AtlasPacker::Pack({{160, 96}}, error);
  ASSERT_TRUE(packed);
  ASSERT_EQ(packed->pages.size(), 1u);
  EXPECT_EQ(packed->pages[0].width, 168);  // 160 and the padding on both sides, to a multiple of 8
  // 96 is already a multiple of 8, so the padding alone pushes the height to the next one, 104.
  EXPECT_EQ(packed->pages[0].height, 104);
  EXPECT_EQ(packed->placements[0].x, AtlasPacker::kPadding);
}

TEST(AtlasPacker, SpriteLargerThanAPageIsAnError) {
  std::string error;
  // One pixel too wide is enough, and the small sprite beside it does not save the result: the
  // whole call fails.
  EXPECT_FALSE(AtlasPacker::Pack({{10, 10}, {AtlasPacker::kMaxSprite + 1, 10}}, error));
  EXPECT_NE(error.find("does not fit"), std::string::npos);
}

}  // namespace
}  // namespace gh::bake
