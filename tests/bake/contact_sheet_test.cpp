#include "bake/contact_sheet.h"

#include <gtest/gtest.h>

#include "bake_fixture.h"

namespace gh::bake {
namespace {

using ContactSheetTest = BakeFixture;

TEST_F(ContactSheetTest, DrawsEverySpriteOfTheFolderInACell) {
  std::filesystem::path png = root / "sheet.png";
  ASSERT_EQ(ContactSheet::Draw(assets() / "art", png, 2), std::vector<std::string>{});
  int width = 0, height = 0, channels = 0;
  ASSERT_TRUE(stbi_info(png.c_str(), &width, &height, &channels));
  // Nine sprites: the desk's two parts, its screen's three frames and its icon, the lamp, the panel and the badge.
  EXPECT_EQ(width, 8 + 8 * (176 + 8));
  EXPECT_EQ(height, 44 + 2 * (204 + 8));
}

TEST_F(ContactSheetTest, BrokenDrawingIsNamed) {
  Write("art/ui/panels/Broken.svg", "<svg viewBox='0 0 4 4'><rect></svg>");
  auto errors = ContactSheet::Draw(assets() / "art/ui", root / "sheet.png", 2);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind((assets() / "art/ui/panels/Broken.svg").string() + ": ", 0), 0u) << errors[0];
  EXPECT_FALSE(std::filesystem::exists(root / "sheet.png"));
}

}  // namespace
}  // namespace gh::bake
