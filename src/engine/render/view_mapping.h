// Maps interface units to the pixels of a window or an offscreen image. The interface is 540 x 960 units at 9:16; a
// taller screen keeps the width and shows more height, a wider one keeps the height and shows more width up to 720
// units, and what lies beyond that is a black bar on either side. The origin is the middle of the view, y up.
#pragma once

#include "engine/base/math.h"

namespace gh {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

class ViewMapping {
 public:
  static constexpr float kBaseWidth = 540;
  static constexpr float kBaseHeight = 960;
  static constexpr float kMaxWidth = 720;

  ViewMapping() : ViewMapping(540, 960) {}
  ViewMapping(int pixelWidth, int pixelHeight);

  float PixelsPerUnit() const { return _pixelsPerUnit; }
  // The interface's size in units: 540 wide or 960 high, the other side grown to fill the screen.
  Vec2 Units() const { return _units; }
  // The part of the target that shows the interface; the rest is bars.
  const PixelRect& Viewport() const { return _viewport; }
  Vec2 PixelSize() const { return _pixelSize; }
  // The visible interface as a rectangle in units, centred on the origin.
  Rect VisibleUnits() const { return Rect::Centered({0, 0}, _units); }

  // Pixel coordinates are those of the target: origin top-left, y down, pixel centres at half numbers.
  Vec2 ToPixels(Vec2 units) const {
    return {_centre.x + units.x * _pixelsPerUnit, _centre.y - units.y * _pixelsPerUnit};
  }
  Vec2 ToUnits(Vec2 pixels) const {
    return {(pixels.x - _centre.x) / _pixelsPerUnit, (_centre.y - pixels.y) / _pixelsPerUnit};
  }

 private:
  Vec2 _pixelSize;
  Vec2 _units;
  Vec2 _centre;
  float _pixelsPerUnit = 1;
  PixelRect _viewport;
};

}  // namespace gh
