#include "engine/render/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gh {
namespace {

// The outline counter-clockwise, each corner as `segments` + 1 points, so that two outlines pair point by point.
std::vector<Vec2> Outline(const Rect& rect, float radius, int segments) {
  std::vector<Vec2> points;
  const Vec2 centres[4] = {{rect.Right() - radius, rect.y + radius},
                           {rect.Right() - radius, rect.Top() - radius},
                           {rect.x + radius, rect.Top() - radius},
                           {rect.x + radius, rect.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    double start = (corner - 1) * std::numbers::pi / 2;
    for (int i = 0; i <= segments; ++i) {
      double angle = start + i * (std::numbers::pi / 2) / segments;
      points.push_back({centres[corner].x + radius * static_cast<float>(std::cos(angle)),
                        centres[corner].y + radius * static_cast<float>(std::sin(angle))});
    }
  }
  return points;
}

}  // namespace

void ShapeMesh::RoundedRect(const Rect& rect, float radius, float feather, int cornerSegments, Color color, Mesh& out) {
  if (rect.Empty() || color.a <= 0) return;
  radius = std::clamp(radius, 0.f, std::min(rect.width, rect.height) / 2);
  int segments = radius > 0 ? std::max(cornerSegments, 1) : 1;
  float half = feather / 2;
  Rect inner{rect.x + half, rect.y + half, rect.width - feather, rect.height - feather};
  if (inner.Empty()) {
    inner = rect;
    half = 0;
  }
  Rect outer{rect.x - half, rect.y - half, rect.width + 2 * half, rect.height + 2 * half};
  std::vector<Vec2> in = Outline(inner, std::max(0.f, radius - half), segments);
  std::vector<Vec2> rim = Outline(outer, radius > 0 ? radius + half : 0, segments);

  std::vector<MeshVertex> fan{{{rect.x + rect.width / 2, rect.y + rect.height / 2}, {}, color}};
  for (Vec2 p : in) fan.push_back({p, {}, color});
  out.AddFan(fan, true);
  if (half <= 0) return;
  int first = static_cast<int>(out.vertices.size());
  int count = static_cast<int>(in.size());
  for (int i = 0; i < count; ++i) {
    out.vertices.push_back({in[i], {}, color});
    out.vertices.push_back({rim[i], {}, color.WithAlpha(0)});
  }
  for (int i = 0; i < count; ++i) {
    int a = first + 2 * i, b = first + 2 * ((i + 1) % count);
    out.indices.insert(out.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}

}  // namespace gh
