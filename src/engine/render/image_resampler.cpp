#include "engine/render/image_resampler.h"

#include <algorithm>
#include <cmath>

namespace gh {
namespace {

struct Tap {
  int first = 0;
  std::vector<float> weights;
};

// For each target pixel, the source pixels it takes from and their weights.
std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps(static_cast<size_t>(to));
  const double ratio = static_cast<double>(from) / to;
  const double radius = std::max(1.0, ratio);
  for (int out = 0; out < to; ++out) {
    double centre = (out + 0.5) * ratio - 0.5;
    int first = std::max(0, static_cast<int>(std::ceil(centre - radius)));
    int last = std::min(from - 1, static_cast<int>(std::floor(centre + radius)));
    Tap& tap = taps[static_cast<size_t>(out)];
    tap.first = first;
    double sum = 0;
    for (int in = first; in <= last; ++in) {
      double weight = std::max(0.0, 1.0 - std::abs(in - centre) / radius);
      tap.weights.push_back(static_cast<float>(weight));
      sum += weight;
    }
    if (sum <= 0) {
      tap.first = std::clamp(static_cast<int>(std::lround(centre)), 0, from - 1);
      tap.weights.assign(1, 1.f);
    } else {
      for (float& weight : tap.weights) weight = static_cast<float>(weight / sum);
    }
  }
  return taps;
}

}  // namespace

Image ImageResampler::Resize(const Image& source, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const std::vector<Tap> across = Taps(source.width, width), down = Taps(source.height, height);
  std::vector<float> rows(static_cast<size_t>(width) * source.height * 4);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Tap& tap = across[static_cast<size_t>(x)];
      float* out = &rows[(static_cast<size_t>(y) * width + x) * 4];
      for (size_t k = 0; k < tap.weights.size(); ++k) {
        const uint8_t* in = source.At(tap.first + static_cast<int>(k), y);
        for (int c = 0; c < 4; ++c) out[c] += tap.weights[k] * in[c];
      }
    }
  }
  Image result{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    const Tap& tap = down[static_cast<size_t>(y)];
    for (int x = 0; x < width; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < tap.weights.size(); ++k) {
        const float* in = &rows[((tap.first + k) * width + x) * 4];
        for (int c = 0; c < 4; ++c) sum[c] += tap.weights[k] * in[c];
      }
      uint8_t* out = &result.rgba[(static_cast<size_t>(y) * width + x) * 4];
      for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>(std::clamp(std::lround(sum[c]), 0L, 255L));
    }
  }
  return result;
}

void ImageResampler::Premultiply(Image& image) {
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    unsigned alpha = image.rgba[i + 3];
    for (int c = 0; c < 3; ++c) image.rgba[i + c] = static_cast<uint8_t>((image.rgba[i + c] * alpha + 127) / 255);
  }
}

void ImageResampler::Unpremultiply(Image& image) {
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    unsigned alpha = image.rgba[i + 3];
    if (alpha == 0) continue;
    for (int c = 0; c < 3; ++c)
      image.rgba[i + c] = static_cast<uint8_t>(std::min(255u, (image.rgba[i + c] * 255 + alpha / 2) / alpha));
  }
}

}  // namespace gh
