// Resizes atlas pages to the target's pixel scale when they are loaded, so that sprites are drawn at about one texel
// per pixel: smooth on every renderer, including SDL's software one, which samples its nearest texel.
#pragma once

#include "engine/render/image.h"

namespace gh {

class ImageResampler {
 public:
  // Resamples premultiplied RGBA with a tent filter that widens when shrinking, so that every source pixel counts.
  static Image Resize(const Image& premultiplied, int width, int height);
  static void Premultiply(Image& image);
  static void Unpremultiply(Image& image);
};

}  // namespace gh
