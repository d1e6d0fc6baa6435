/*
 * Builds and combines the affine transforms that place drawables.
 */
#include "engine/render/transform2d.h"

#include <cmath>
#include <numbers>

namespace gh {

Transform2D Transform2D::Make(Vec2 position, Vec2 scale, float rotationDegrees) {
  float cosine = 1, sine = 0;
  if (rotationDegrees != 0) {
    double radians = rotationDegrees * std::numbers::pi / 180.0;
    cosine = static_cast<float>(std::cos(radians));
    sine = static_cast<float>(std::sin(radians));
  }
  // (a, b) is where the x axis goes and (c, d) the y axis, each times its scale. At 90 degrees and
  // scale 1, (1, 0) lands on (0, 1).
  return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Transform2D Transform2D::operator*(const Transform2D& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

}  // namespace gh
