/*
 * Works out, once per target size, the scale, visible units and centred viewport that the
 * conversions in the header rely on.
 */
#include "engine/render/view_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gh {

ViewMapping::ViewMapping(int pixelWidth, int pixelHeight) {
  // At least one pixel each way, so that a zero size cannot lead to a division by zero.
  pixelWidth = std::max(pixelWidth, 1);
  pixelHeight = std::max(pixelHeight, 1);
  _pixelSize = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  // Compared in integers so that an exact 9:16 screen is never taken for a slightly wider one.
  bool tallerThanBase = int64_t{pixelWidth} * 960 <= int64_t{pixelHeight} * 540;
  if (tallerThanBase) {
    _pixelsPerUnit = _pixelSize.x / kBaseWidth;
    _units = {kBaseWidth, _pixelSize.y / _pixelsPerUnit};
  } else {
    _pixelsPerUnit = _pixelSize.y / kBaseHeight;
    // At 1920 x 1080 the scale is 1.125 and the width would be about 1707 units; capped at 720 it
    // takes 810 pixels, with bars of 555 either side.
    _units = {std::min(_pixelSize.x / _pixelsPerUnit, kMaxWidth), kBaseHeight};
  }
  int viewWidth = std::min(pixelWidth, static_cast<int>(std::lround(_units.x * _pixelsPerUnit)));
  int viewHeight = std::min(pixelHeight, static_cast<int>(std::lround(_units.y * _pixelsPerUnit)));
  _viewport = {(pixelWidth - viewWidth) / 2, (pixelHeight - viewHeight) / 2, viewWidth, viewHeight};
  _centre = {static_cast<float>(_viewport.x) + static_cast<float>(viewWidth) / 2,
             static_cast<float>(_viewport.y) + static_cast<float>(viewHeight) / 2};
}

}  // namespace gh
