// Makes a sprite from a picture file at run time (PNG or JPEG), for pictures that were not baked into an atlas.
#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace gh {

// A picture in memory with how it is sampled; loaded pictures are sampled point by point, without mipmaps.
struct LoadedTexture {
  Image image;
  bool pointFilter = true;
  bool mipmaps = false;
};

struct LoadedSprite {
  std::string name;  // the file's name without its extension
  LoadedTexture texture;
  Rect rect;   // the part of the texture the sprite shows, in pixels
  Vec2 pivot;  // fractions of the size; (0.5, 0.5) is the centre
  float pixelsPerUnit = 1;
};

class TTSpriteLoader {
 public:
  static std::optional<LoadedSprite> FromFile(const std::string& filePath);
  static std::optional<LoadedSprite> FromFile(const std::string& filePath, float fPixelsPerUnit, Vec2 v2Pivot);
  static std::optional<LoadedTexture> LoadTexture(const std::string& filePath);
};

}  // namespace gh
