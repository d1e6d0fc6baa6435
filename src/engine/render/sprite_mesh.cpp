/*
 * Builds the triangles for one sprite in units around its pivot, and reports where the sprite's
 * middle lands. Build works out the target area and the sprite's texture rectangle on its page,
 * hands both to the routine for the draw mode, then mirrors the vertices that were added.
 * Positions run up while texture coordinates run down, so the bottom of an area pairs with
 * uv.Top(), the larger v. Middle uses the same area and slice edges as Build, so the two agree as
 * long as both keep the same size rules.
 */
#include "engine/render/sprite_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace gh {
namespace {

// Beyond this a tiled sprite is cut short: a size that asks for more is a mistake, and drawing it would stall.
constexpr int kMaxTiles = 4096;

// The cells' edges across and up.
std::pair<std::array<float, 4>, std::array<float, 4>> SliceEdges(const SpriteDef& sprite, const Rect& area) {
  SliceBorders units = sprite.slices;
  // A target smaller than its borders squeezes them alike instead of folding the middle over.
  float across = units.left + units.right, up = units.top + units.bottom;
  // Each axis is squeezed on its own. Borders of 30 and 30 on a width of 40 are scaled by 2/3 to
  // 20 each, which leaves a middle of zero width.
  float kx = across > area.width ? area.width / across : 1, ky = up > area.height ? area.height / up : 1;
  return {{area.x, area.x + units.left * kx, area.Right() - units.right * kx, area.Right()},
          {area.y, area.y + units.bottom * ky, area.Top() - units.top * ky, area.Top()}};
}

// Where the sprite is drawn, in its own units about the pivot.
Rect AreaOf(const SpriteDef& sprite, Vec2 size) {
  // The pivot keeps its share of the size: a pivot at 50 of 100 units, drawn 200 wide, puts the
  // left edge at -100. Divides by the sprite's size, so callers must have ruled out zero first.
  return {-sprite.pivot.x / sprite.size.x * size.x, -sprite.pivot.y / sprite.size.y * size.y, size.x, size.y};
}

void AddSliced(const SpriteDef& sprite, const Rect& area, const Rect& uv, Color color, Mesh& out) {
  SliceBorders units = sprite.slices;
  const auto [xs, ys] = SliceEdges(sprite, area);
  float du = uv.width / sprite.size.x, dv = uv.height / sprite.size.y;
  // Texture edges use the full borders even when the drawn ones are squeezed, so a border's
  // picture shrinks rather than being cropped.
  std::array<float, 4> us{uv.x, uv.x + units.left * du, uv.Right() - units.right * du, uv.Right()};
  std::array<float, 4> vs{uv.Top(), uv.Top() - units.bottom * dv, uv.y + units.top * dv, uv.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      // Borders of zero and a squeezed-out middle leave cells without area, which need no quad.
      if (cell.Empty()) continue;
      out.AddQuad(cell, {us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]}, color);
    }
  }
}

void AddTiled(const SpriteDef& sprite, const Rect& area, const Rect& uv, Color color, Mesh& out) {
  Vec2 tile = sprite.size;
  int tiles = 0;
  // The small tolerance stops rounding from adding a sliver of a tile at the far edge. Positions
  // are multiplied out from the row number rather than summed, so errors do not build up over many
  // tiles.
  for (int row = 0; area.y + static_cast<float>(row) * tile.y < area.Top() - 1e-4f; ++row) {
    const float y = area.y + static_cast<float>(row) * tile.y;
    float height = std::min(tile.y, area.Top() - y);
    for (int column = 0; area.x + static_cast<float>(column) * tile.x < area.Right() - 1e-4f; ++column) {
      // Tiles go row by row from the bottom, so a sprite that hits the limit lacks its upper part.
      if (++tiles > kMaxTiles) return;
      const float x = area.x + static_cast<float>(column) * tile.x;
      float width = std::min(tile.x, area.Right() - x);
      // A cut tile shows the same share of the picture: 5 units of a 10 unit tile take half the
      // texture width. What is kept is the left and bottom part, hence v counted back from
      // uv.Top().
      float uvWidth = uv.width * width / tile.x, uvHeight = uv.height * height / tile.y;
      out.AddQuad({x, y, width, height}, {uv.x, uv.Top() - uvHeight, uvWidth, uvHeight}, color);
    }
  }
}

void AddRadial(const Rect& area, const Rect& uv, float amount, Color color, Mesh& out) {
  Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
  Vec2 uvCentre{uv.x + uv.width / 2, uv.y + uv.height / 2};
  // The direction at angle t (clockwise from straight up) pushed out to the rectangle's edge.
  auto rim = [&](double t) {
    double dx = std::sin(t), dy = std::cos(t);
    // Dividing by the larger component lands the point on the edge of a square, which is then
    // stretched to the area. An eighth of a turn therefore meets the corner whatever the
    // proportions, and the fill angle is that of the square, not the one seen on a stretched
    // sprite.
    double reach = std::max(std::abs(dx), std::abs(dy));
    auto qx = static_cast<float>(dx / reach), qy = static_cast<float>(dy / reach);
    return MeshVertex{{centre.x + qx * area.width / 2, centre.y + qy * area.height / 2},
                      {uvCentre.x + qx * uv.width / 2, uvCentre.y - qy * uv.height / 2},
                      color};
  };
  constexpr double kTurn = 2 * std::numbers::pi;
  double end = amount * kTurn;
  std::vector<MeshVertex> fan{{centre, uvCentre, color}, rim(0)};
  // The rectangle's corners the fill has passed, at an eighth of a turn and every quarter after it.
  for (int corner = 0; kTurn / 8 + corner * kTurn / 4 < end; ++corner)
    fan.push_back(rim(kTurn / 8 + corner * kTurn / 4));
  fan.push_back(rim(end));
  out.AddFan(fan, false);
}

}  // namespace

void SpriteMesh::Build(const SpriteDef& sprite, Vec2 pagePixels, const SpriteDraw& draw, Mesh& out) {
  if (sprite.size.x <= 0 || sprite.size.y <= 0 || pagePixels.x <= 0 || pagePixels.y <= 0) return;
  // One positive side is enough to take the requested size, so {100, 0} does not fall back to the
  // sprite's own height but draws nothing at the next check.
  Vec2 size = draw.size.x > 0 || draw.size.y > 0 ? draw.size : sprite.size;
  if (size.x <= 0 || size.y <= 0) return;
  Rect area = AreaOf(sprite, size);
  Rect uv{static_cast<float>(sprite.x) / pagePixels.x, static_cast<float>(sprite.y) / pagePixels.y,
          static_cast<float>(sprite.width) / pagePixels.x, static_cast<float>(sprite.height) / pagePixels.y};
  // The mesh may already hold other shapes; only vertices from here on are mirrored.
  size_t first = out.vertices.size();
  switch (draw.mode) {
    case SpriteMode::Simple:
      out.AddQuad(area, uv, draw.color);
      break;
    case SpriteMode::Sliced:
      AddSliced(sprite, area, uv, draw.color, out);
      break;
    case SpriteMode::Tiled:
      AddTiled(sprite, area, uv, draw.color, out);
      break;
    case SpriteMode::Filled: {
      float amount = std::clamp(draw.fillAmount, 0.f, 1.f);
      if (amount <= 0) break;
      if (amount >= 1) {
        out.AddQuad(area, uv, draw.color);
      } else if (draw.fill == FillMethod::Horizontal) {
        out.AddQuad({area.x, area.y, area.width * amount, area.height}, {uv.x, uv.y, uv.width * amount, uv.height},
                    draw.color);
      } else if (draw.fill == FillMethod::Vertical) {
        // The lower part of the picture stays, so v starts further down: at 0.25 the quad takes
        // the last quarter of the texture height.
        out.AddQuad({area.x, area.y, area.width, area.height * amount},
                    {uv.x, uv.Top() - uv.height * amount, uv.width, uv.height * amount}, draw.color);
      } else {
        AddRadial(area, uv, amount, draw.color, out);
      }
      break;
    }
  }
  // The pivot is the origin, so negating a coordinate mirrors about it while the texture
  // coordinates stay with their vertices. A single flip reverses the triangles' winding; both
  // together restore it.
  for (size_t i = first; i < out.vertices.size(); ++i) {
    if (draw.flipX) out.vertices[i].position.x = -out.vertices[i].position.x;
    if (draw.flipY) out.vertices[i].position.y = -out.vertices[i].position.y;
  }
}

std::optional<Rect> SpriteMesh::Middle(const SpriteDef& sprite, const SpriteDraw& draw) {
  if (sprite.size.x <= 0 || sprite.size.y <= 0) return std::nullopt;
  Vec2 size = draw.size.x > 0 || draw.size.y > 0 ? draw.size : sprite.size;
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  const Rect area = AreaOf(sprite, size);
  if (draw.mode == SpriteMode::Simple) return area;
  if (draw.mode != SpriteMode::Sliced) return std::nullopt;
  const auto [xs, ys] = SliceEdges(sprite, area);
  Rect middle{xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]};
  // Borders that fill or exceed the size leave no middle to report.
  if (middle.Empty()) return std::nullopt;
  return middle;
}

}  // namespace gh
