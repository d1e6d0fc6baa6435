/*
 * Appends rounded rectangles and rings to a mesh as flat-coloured triangles. EdgeOf turns the
 * rectangle, radius and feather into two outlines, one where the solid colour ends and one where
 * it has faded to clear. RoundedRect fills the inner one with a fan, RoundedRing fills only a band
 * along it, and both add the fading band last. The bands join points by index, so outlines that
 * meet in a band must be built with the same segment count.
 */
#include "engine/render/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gh {
namespace {

// The outline counter-clockwise, each corner as `segments` + 1 points, so that two outlines pair point by point.
std::vector<Vec2> Outline(const Rect& rect, float radius, int segments) {
  std::vector<Vec2> points;
  // Bottom right, top right, top left, bottom left, matching start angles of -90, 0, 90 and 180
  // degrees. With radius 0 the points of a corner coincide, which keeps the count at 4 * (segments
  // + 1).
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

namespace {

// A shape's edge: the outline where its solid colour ends and the rim a feather beyond it, where it has faded out.
struct Edge {
  std::vector<Vec2> solid, rim;
  float radius = 0;
  int segments = 1;
  bool soft = false;
};

Edge EdgeOf(const Rect& rect, float radius, float feather, int cornerSegments) {
  Edge edge;
  edge.radius = std::clamp(radius, 0.f, std::min(rect.width, rect.height) / 2);
  edge.segments = edge.radius > 0 ? std::max(cornerSegments, 1) : 1;
  // The fade straddles the true edge. With feather 1 and radius 3, a 10 x 10 rectangle gets a 9 x
  // 9 solid of radius 2.5 and an 11 x 11 rim of radius 3.5; both share their corner centres, so
  // the fade is equally wide around the bend.
  float half = feather / 2;
  Rect inner{rect.x + half, rect.y + half, rect.width - feather, rect.height - feather};
  // A shape no thicker than the feather has no solid part left, so it is drawn at full size with a
  // hard edge.
  if (inner.Empty()) {
    inner = rect;
    half = 0;
  }
  Rect outer{rect.x - half, rect.y - half, rect.width + 2 * half, rect.height + 2 * half};
  edge.solid = Outline(inner, std::max(0.f, edge.radius - half), edge.segments);
  // A square corner stays square in the rim too, instead of being rounded by half a feather.
  edge.rim = Outline(outer, edge.radius > 0 ? edge.radius + half : 0, edge.segments);
  edge.soft = half > 0;
  return edge;
}

// Quads between two outlines that pair point by point, shaded from one colour to the other.
void AddBand(const std::vector<Vec2>& from, Color fromColor, const std::vector<Vec2>& to, Color toColor, Mesh& out) {
  int first = static_cast<int>(out.vertices.size());
  int count = static_cast<int>(from.size());
  for (int i = 0; i < count; ++i) {
    out.vertices.push_back({from[i], {}, fromColor});
    out.vertices.push_back({to[i], {}, toColor});
  }
  for (int i = 0; i < count; ++i) {
    // Each point adds two vertices, `from` at the even offset and `to` at the odd one. The modulo
    // joins the last pair to the first and closes the band.
    int a = first + 2 * i, b = first + 2 * ((i + 1) % count);
    out.indices.insert(out.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
}

}  // namespace

void ShapeMesh::RoundedRect(const Rect& rect, float radius, float feather, int cornerSegments, Color color, Mesh& out) {
  if (rect.Empty() || color.a <= 0) return;
  Edge edge = EdgeOf(rect, radius, feather, cornerSegments);
  std::vector<MeshVertex> fan{{{rect.x + rect.width / 2, rect.y + rect.height / 2}, {}, color}};
  for (Vec2 p : edge.solid) fan.push_back({p, {}, color});
  out.AddFan(fan, true);
  if (edge.soft) AddBand(edge.solid, color, edge.rim, color.WithAlpha(0), out);
}

void ShapeMesh::RoundedRing(const Rect& rect, float radius, float width, float feather, int cornerSegments, Color color,
                            Mesh& out) {
  if (rect.Empty() || color.a <= 0) return;
  Rect hole{rect.x + width, rect.y + width, rect.width - 2 * width, rect.height - 2 * width};
  if (width <= 0 || hole.Empty()) return RoundedRect(rect, radius, feather, cornerSegments, color, out);
  Edge edge = EdgeOf(rect, radius, feather, cornerSegments);
  // The hole takes the clamped radius and segment count from the edge, not the arguments, or its
  // points would not pair with the solid outline. A radius of 3 and a width of 2 give the hole a
  // radius of 1.
  AddBand(Outline(hole, std::max(0.f, edge.radius - width), edge.segments), color, edge.solid, color, out);
  if (edge.soft) AddBand(edge.solid, color, edge.rim, color.WithAlpha(0), out);
}

}  // namespace gh
