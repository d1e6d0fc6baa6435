// Triangles in a drawable's own units, before the transform and the view mapping: what a sprite, a shape or a text
// becomes on its way to the batch.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace gh {

struct MeshVertex {
  Vec2 position;
  Vec2 uv;  // 0 to 1 across the texture
  Color color;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Two triangles over the rectangle; uv is the texture rectangle, its y pointing down the image.
  void AddQuad(const Rect& area, const Rect& uv, Color color);
  // A fan around the first point, which closes on itself when `closed`.
  void AddFan(const std::vector<MeshVertex>& points, bool closed);
  // The smallest rectangle around every vertex; empty when there is none.
  Rect Bounds() const;
};

}  // namespace gh
