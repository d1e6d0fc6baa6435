// Untextured shapes with soft edges: a rim `feather` wide (one pixel, in the shape's units) fades from the colour to
// clear, so edges look smooth at any position and stay sharp where they fall on pixel boundaries.
#pragma once

#include "engine/render/mesh.h"

namespace gh {

class ShapeMesh {
 public:
  // A radius of 0 gives square corners; one larger than half the short side is cut to that.
  static void RoundedRect(const Rect& rect, float radius, float feather, int cornerSegments, Color color, Mesh& out);
  // The same shape's outer band, `width` deep, with a hard inner edge: for what is drawn under a face that covers
  // its middle. Exactly the rounded rectangle where the band is; the whole one when the band leaves no hole.
  static void RoundedRing(const Rect& rect, float radius, float width, float feather, int cornerSegments, Color color,
                          Mesh& out);
};

}  // namespace gh
