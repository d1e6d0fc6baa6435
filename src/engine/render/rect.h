// An axis-aligned rectangle in interface units: its lower-left corner and its size (y up).
#pragma once

#include <algorithm>

#include "engine/render/vec2.h"

namespace gh {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // The rectangle of that size whose centre is at the given point.
  static constexpr Rect Centered(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
  }
  constexpr float Right() const { return x + width; }
  constexpr float Top() const { return y + height; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  constexpr Rect Intersect(const Rect& o) const {
    float left = std::max(x, o.x), bottom = std::max(y, o.y);
    float right = std::min(Right(), o.Right()), top = std::min(Top(), o.Top());
    return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace gh
