// Premultiplied alpha for pictures loaded at run time, so that they blend like the baked ones.
#pragma once

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace gh {

class TextureUtil {
 public:
  // Every pixel's colour times its alpha, written back; returns the same image.
  static Image& PremultiplyAlpha(Image& texture);
  static Color Premultiply(Color colour) {
    return {colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a};
  }
};

}  // namespace gh
