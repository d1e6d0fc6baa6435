#include "engine/render/image_resampler.h"

#include <algorithm>
#include <cmath>

namespace gh {
namespace {

// For each target pixel, the source pixels it takes from: `count` of them from `first`, their weights at `weight`
// in one shared list.
struct Taps {
  struct Span {
    int first = 0;
    int count = 0;
    size_t weight = 0;
  };
  std::vector<Span> spans;
  std::vector<float> weights;
  int widest = 1;
};

Taps MakeTaps(int from, int to) {
  Taps taps;
  taps.spans.resize(static_cast<size_t>(to));
  const double ratio = static_cast<double>(from) / to;
  const double radius = std::max(1.0, ratio);
  std::vector<double> raw;
  for (int out = 0; out < to; ++out) {
    double centre = (out + 0.5) * ratio - 0.5;
    int first = std::max(0, static_cast<int>(std::ceil(centre - radius)));
    int last = std::min(from - 1, static_cast<int>(std::floor(centre + radius)));
    raw.clear();
    double sum = 0;
    for (int in = first; in <= last; ++in) {
      double weight = std::max(0.0, 1.0 - std::abs(in - centre) / radius);
      raw.push_back(weight);
      sum += weight;
    }
    Taps::Span& span = taps.spans[static_cast<size_t>(out)];
    span.weight = taps.weights.size();
    if (sum <= 0) {
      span.first = std::clamp(static_cast<int>(std::lround(centre)), 0, from - 1);
      span.count = 1;
      taps.weights.push_back(1.f);
    } else {
      span.first = first;
      span.count = static_cast<int>(raw.size());
      for (double weight : raw) taps.weights.push_back(static_cast<float>(static_cast<float>(weight) / sum));
    }
    taps.widest = std::max(taps.widest, span.count);
  }
  return taps;
}

// The nearest whole value of a sum of non-negative terms, as lround gives it, kept to a channel's range.
uint8_t Channel(float sum) { return static_cast<uint8_t>(std::min(static_cast<int>(double(sum) + 0.5), 255)); }

}  // namespace

// Two passes, across and then down. The rows filtered across are kept only while the rows below still take from
// them, in a ring as tall as the widest vertical filter: a page's worth of floats would be ten times the page.
Image ImageResampler::Resize(const Image& source, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const Taps across = MakeTaps(source.width, width), down = MakeTaps(source.height, height);
  const size_t rowFloats = static_cast<size_t>(width) * 4;
  const int ringRows = down.widest;
  std::vector<float> ring(rowFloats * static_cast<size_t>(ringRows));
  std::vector<int> held(static_cast<size_t>(ringRows), -1);  // the source row each slot of the ring holds
  auto filteredRow = [&](int y) -> const float* {
    float* row = &ring[rowFloats * static_cast<size_t>(y % ringRows)];
    int& slot = held[static_cast<size_t>(y % ringRows)];
    if (slot == y) return row;
    slot = y;
    const uint8_t* line = source.At(0, y);
    for (int x = 0; x < width; ++x) {
      const Taps::Span& span = across.spans[static_cast<size_t>(x)];
      const float* weight = &across.weights[span.weight];
      const uint8_t* in = line + static_cast<size_t>(span.first) * 4;
      float r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < span.count; ++k, in += 4) {
        r += weight[k] * in[0];
        g += weight[k] * in[1];
        b += weight[k] * in[2];
        a += weight[k] * in[3];
      }
      float* out = row + static_cast<size_t>(x) * 4;
      out[0] = r, out[1] = g, out[2] = b, out[3] = a;
    }
    return row;
  };
  Image result{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  std::vector<float> sums(rowFloats);
  for (int y = 0; y < height; ++y) {
    const Taps::Span& span = down.spans[static_cast<size_t>(y)];
    const float* weight = &down.weights[span.weight];
    std::fill(sums.begin(), sums.end(), 0.f);
    for (int k = 0; k < span.count; ++k) {
      const float* row = filteredRow(span.first + k);
      for (size_t i = 0; i < rowFloats; ++i) sums[i] += weight[k] * row[i];
    }
    uint8_t* out = &result.rgba[static_cast<size_t>(y) * rowFloats];
    for (size_t i = 0; i < rowFloats; ++i) out[i] = Channel(sums[i]);
  }
  return result;
}

void ImageResampler::Premultiply(Image& image) {
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    unsigned alpha = image.rgba[i + 3];
    for (int c = 0; c < 3; ++c) image.rgba[i + c] = static_cast<uint8_t>((image.rgba[i + c] * alpha + 127) / 255);
  }
}

// A division per channel costs more than the rest of a page's loading; a table of every alpha and value does not.
void ImageResampler::Unpremultiply(Image& image) {
  std::vector<uint8_t> table(256 * 256);
  for (unsigned alpha = 1; alpha < 256; ++alpha)
    for (unsigned value = 0; value < 256; ++value)
      table[alpha * 256 + value] = static_cast<uint8_t>(std::min(255u, (value * 255 + alpha / 2) / alpha));
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    unsigned alpha = image.rgba[i + 3];
    if (alpha == 0) continue;
    const uint8_t* row = &table[alpha * 256];
    for (int c = 0; c < 3; ++c) image.rgba[i + c] = row[image.rgba[i + c]];
  }
}

}  // namespace gh
