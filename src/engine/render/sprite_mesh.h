// Turns a sprite and its draw options into triangles in the sprite's own units, the pivot at the origin.
#pragma once

#include <optional>

#include "engine/render/atlas_def.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_draw.h"

namespace gh {

class SpriteMesh {
 public:
  // `pagePixels` is the size of the page image that the sprite's pixel rectangle refers to.
  static void Build(const SpriteDef& sprite, Vec2 pagePixels, const SpriteDraw& draw, Mesh& out);
  // The part drawn from the sprite's middle, unmirrored: all of a plain one, the stretching cell of a nine-slice.
  // Nothing for the other modes.
  static std::optional<Rect> Middle(const SpriteDef& sprite, const SpriteDraw& draw);
};

}  // namespace gh
