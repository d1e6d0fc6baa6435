/*
 * Works on 8-bit RGBA pixels stored row by row: spreads colour into transparent pixels, copies
 * images onto a page and encodes PNG. Blitting replaces the pixels, alpha included, and does not
 * blend.
 */
#include "bake/image.h"

#include <stb_image_write.h>

#include <algorithm>

#include "bake/files.h"

namespace gh::bake {

void Image::BleedIntoTransparent(int passes) {
  std::vector<uint8_t> known(size_t(_width) * _height);
  for (size_t i = 0; i < known.size(); ++i) known[i] = _pixels[i * 4 + 3] != 0;
  // Pixels filled in a pass count as known only after it, so colour moves one pixel outwards per
  // pass, evenly in all directions.
  std::vector<size_t> reached;
  for (int pass = 0; pass < passes; ++pass) {
    reached.clear();
    for (int y = 0; y < _height; ++y) {
      for (int x = 0; x < _width; ++x) {
        size_t here = size_t(y) * _width + x;
        if (known[here]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= _width || ny >= _height || !known[size_t(ny) * _width + nx]) continue;
            const uint8_t* pixel = At(nx, ny);
            for (int c = 0; c < 3; ++c) sum[c] += pixel[c];
            ++count;
          }
        }
        if (count == 0) continue;
        uint8_t* pixel = At(x, y);
        // Alpha stays 0: the pixel remains invisible, but filtering beside it finds a fitting
        // colour.
        for (int c = 0; c < 3; ++c) pixel[c] = uint8_t(sum[c] / count);
        reached.push_back(here);
      }
    }
    if (reached.empty()) break;
    for (size_t here : reached) known[here] = 1;
  }
}

// With an extrude of 2, columns -2 and -1 repeat column 0, and likewise on the other sides; what
// falls outside this image is dropped. To extrude, the source needs at least one pixel.
void Image::Blit(const Image& from, int x, int y, int extrude) {
  for (int dy = -extrude; dy < from._height + extrude; ++dy) {
    int ty = y + dy;
    if (ty < 0 || ty >= _height) continue;
    int sy = std::clamp(dy, 0, from._height - 1);
    for (int dx = -extrude; dx < from._width + extrude; ++dx) {
      int tx = x + dx;
      if (tx < 0 || tx >= _width) continue;
      int sx = std::clamp(dx, 0, from._width - 1);
      std::copy_n(from.At(sx, sy), 4, At(tx, ty));
    }
  }
}

std::vector<uint8_t> Image::EncodePng() const {
  std::vector<uint8_t> png;
  // Appends, so the data may arrive in one piece or several.
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  stbi_write_png_to_func(append, &png, _width, _height, 4, _pixels.data(), _width * 4);
  return png;
}

bool Image::WritePng(const std::filesystem::path& file, std::string& error) const {
  std::vector<uint8_t> png = EncodePng();
  // EncodePng shows a failure only by returning no bytes.
  if (png.empty()) {
    error = file.string() + ": cannot be encoded";
    return false;
  }
  return WriteFile(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error);
}

}  // namespace gh::bake
