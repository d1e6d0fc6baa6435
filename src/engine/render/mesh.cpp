/*
 * Appends quads and fans to one shared vertex and index list, offsetting indices by the vertices
 * already there.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace gh {

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
  int first = static_cast<int>(vertices.size());
  // The lower corners take uv.Top() because positions run up and texture rows run down.
  vertices.push_back({{area.x, area.y}, {uv.x, uv.Top()}, color});
  vertices.push_back({{area.Right(), area.y}, {uv.Right(), uv.Top()}, color});
  vertices.push_back({{area.Right(), area.Top()}, {uv.Right(), uv.y}, color});
  vertices.push_back({{area.x, area.Top()}, {uv.x, uv.y}, color});
  // The renderer's SplitRectanglesForSoftware recognises a quad by this index order.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddFan(const std::vector<MeshVertex>& points, bool closed) {
  if (points.size() < 3) return;
  int first = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), points.begin(), points.end());
  int rim = static_cast<int>(points.size()) - 1;
  // Five points give (0,1,2), (0,2,3), (0,3,4); closing adds (0,4,1).
  for (int i = 1; i < rim; ++i) indices.insert(indices.end(), {first, first + i, first + i + 1});
  if (closed) indices.insert(indices.end(), {first, first + rim, first + 1});
}

Rect Mesh::Bounds() const {
  if (vertices.empty()) return {};
  // Starting from a real vertex keeps the origin out of the bounds.
  Vec2 low = vertices.front().position, high = low;
  for (const MeshVertex& v : vertices) {
    low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
    high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace gh
