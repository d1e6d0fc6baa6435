// A tiny atlas made by the test itself, and an offscreen renderer at one pixel per unit (540 x 960), so that a unit
// square is a pixel and colours can be read back exactly.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/image_file.h"
#include "engine/render/renderer.h"

namespace gh::testing {

inline constexpr uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff, kWhiteRgba = 0xffffffff,
                          kYellow = 0xffff00ff, kDark = 0x202020ff;

inline void Paint(Image& image, int x, int y, int w, int h, uint32_t rgba) {
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) {
      uint8_t* p = &image.rgba[(static_cast<size_t>(row) * image.width + column) * 4];
      p[0] = rgba >> 24, p[1] = (rgba >> 16) & 0xff, p[2] = (rgba >> 8) & 0xff, p[3] = rgba & 0xff;
    }
  }
}

// "Quad": 8 x 8 with red, green, blue and white quarters (reading order), pivot in the middle.
// "Frame": 8 x 8, a dark border 2 wide around yellow, sliced at 2.
// "White": 4 x 4, pivot in the middle.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("gh-render-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
    Image page{24, 16, std::vector<uint8_t>(24 * 16 * 4, 0)};
    Paint(page, 0, 0, 4, 4, kRed);
    Paint(page, 4, 0, 4, 4, kGreen);
    Paint(page, 0, 4, 4, 4, kBlue);
    Paint(page, 4, 4, 4, 4, kWhiteRgba);
    Paint(page, 10, 0, 8, 8, kDark);
    Paint(page, 12, 2, 4, 4, kYellow);
    Paint(page, 0, 10, 4, 4, kWhiteRgba);
    pagePath = (folder / "page.png").string();
    ASSERT_TRUE(ImageFile::SavePng(page, pagePath));
    renderer = MakeRenderer(540, 960);
    ASSERT_TRUE(renderer);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::unique_ptr<Renderer> MakeRenderer(int width, int height, RendererOptions options = {}) {
    options.bakedPixelsPerUnit = 1;
    auto made = Renderer::Offscreen(width, height, options);
    if (made) made->AddAtlas("test", Atlas());
    return made;
  }

  AtlasDef Atlas() const {
    AtlasDef atlas;
    atlas.pages = {pagePath};
    atlas.sprites = {{"Quad", 0, 0, 0, 8, 8, {8, 8}, {4, 4}, {}},
                     {"Frame", 0, 10, 0, 8, 8, {8, 8}, {4, 4}, {2, 2, 2, 2}},
                     {"White", 0, 0, 10, 4, 4, {4, 4}, {2, 2}, {}}};
    return atlas;
  }

  SpriteRef Sprite(const char* name) { return renderer->FindSprite("test", name); }

  // The pixel whose centre is at the given point in units.
  static uint32_t Pixel(const Image& image, float x, float y) {
    int column = static_cast<int>(270 + x), row = static_cast<int>(480 - y);
    const uint8_t* p = image.At(column, row);
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
  }

  // Draws one frame on black and returns it.
  template <typename Draw>
  Image Frame(Draw draw) {
    renderer->BeginFrame(kBlack);
    draw(*renderer);
    Image image = renderer->Capture();
    renderer->EndFrame();
    return image;
  }

  std::filesystem::path folder;
  std::string pagePath;
  std::unique_ptr<Renderer> renderer;
};

}  // namespace gh::testing
