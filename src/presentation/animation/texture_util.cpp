/*
 * Scales each pixel's colour bytes by its alpha in place, rounding to nearest: 200 at alpha 128
 * becomes 100.
 */
#include "presentation/animation/texture_util.h"

#include <cmath>

namespace gh {

Image& TextureUtil::PremultiplyAlpha(Image& texture) {
  for (size_t i = 0; i + 3 < texture.rgba.size(); i += 4) {
    const float a = texture.rgba[i + 3] / 255.f;
    for (size_t c = 0; c < 3; ++c) texture.rgba[i + c] = static_cast<uint8_t>(std::lround(texture.rgba[i + c] * a));
  }
  return texture;
}

}  // namespace gh
