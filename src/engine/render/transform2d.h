// A 2D affine transform from a drawable's own units to interface units: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once

#include "engine/render/vec2.h"

namespace gh {

struct Transform2D {
  float a = 1;
  float b = 0;
  float c = 0;
  float d = 1;
  float tx = 0;
  float ty = 0;

  // Scale first, then rotate (degrees, counter-clockwise as y points up), then move to the position.
  static Transform2D Make(Vec2 position, Vec2 scale = {1, 1}, float rotationDegrees = 0);
  static Transform2D Scale(Vec2 scale) { return {scale.x, 0, 0, scale.y, 0, 0}; }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This transform applied after the child's: a parent times a child gives the child in the parent's space.
  Transform2D operator*(const Transform2D& child) const;
  bool IsTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }
  bool IsAxisAligned() const { return b == 0 && c == 0; }
};

}  // namespace gh
