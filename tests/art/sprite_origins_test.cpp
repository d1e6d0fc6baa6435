// The baker refuses an atlas in which two drawings make a sprite of one name; this finds such a pair without a bake.
#include <gtest/gtest.h>

#include "art/art_sources.h"

namespace gh {
namespace {

TEST(SpriteOrigins, EverySpriteOfAnAtlasIsMadeByOneDrawing) {
  const auto origins = SpriteOrigins();
  ASSERT_TRUE(origins.contains("ui"));
  for (const auto& [atlas, names] : origins)
    for (const auto& [name, files] : names) {
      std::string list;
      for (const std::string& file : files) list += " " + file;
      EXPECT_EQ(files.size(), 1u) << atlas << " atlas: " << name << " is made by" << list;
    }
}

}  // namespace
}  // namespace gh
