// A picture in straight (not premultiplied) RGBA rows, as the atlas pages store it, with the few operations the
// baker needs to make sprites filter cleanly on a page.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gh::bake {

class Image {
 public:
  Image() = default;
  Image(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * height * 4, 0) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  uint8_t* At(int x, int y) { return &_pixels[(size_t(y) * _width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &_pixels[(size_t(y) * _width + x) * 4]; }

  // Gives fully transparent pixels the colour of their visible neighbours, so that smooth filtering with straight
  // alpha fades an edge into its own colour instead of into black. Each pass reaches one pixel further.
  void BleedIntoTransparent(int passes);
  // Copies `from` with its top-left at (x, y) and repeats its outermost pixels `extrude` pixels outwards.
  void Blit(const Image& from, int x, int y, int extrude);

  std::vector<uint8_t> EncodePng() const;
  bool WritePng(const std::filesystem::path& file, std::string& error) const;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<uint8_t> _pixels;
};

}  // namespace gh::bake
