#include "engine/ui/box.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace gh {

void Box::Draw(Renderer& renderer, float group_alpha) const {
  const Affine& world = node().World();
  Rect face = LocalRect();
  float alpha = colour().a * group_alpha;
  if (alpha <= 0) return;
  auto faded = [&](Color c) { return c.WithAlpha(c.a * alpha); };
  // The lip hangs below the face; the face is lifted by it so that the box keeps its size.
  Rect body{face.x, face.y + lip_height, face.width, face.height - lip_height};
  if (outline_width > 0) {
    float w = outline_width;
    Rect around{face.x - w, face.y - w, face.width + 2 * w, face.height + 2 * w};
    // When the face and the lip are opaque and meet without a gap, only the band around them shows of the outline:
    // drawn two pixels deep under their soft edge, it gives the same pixels as the whole shape, and spares filling
    // the box once more. SDL's software renderer leaves hairlines between the band's pieces, so it fills it whole.
    const float scale = std::sqrt(std::abs(world.a * world.d - world.b * world.c)) * renderer.View().PixelsPerUnit();
    const bool covered = alpha >= 1 && (lip_height <= 0 || (lip.a >= 1 && body.height - lip_height >= 2 * radius));
    if (covered && scale > 0 && renderer.Accelerated())
      renderer.FillRoundedRing(world, around, radius + w, w + 2 / scale, faded(outline));
    else
      renderer.FillRoundedRect(world, around, radius + w, faded(outline));
  }
  if (lip_height > 0) renderer.FillRoundedRect(world, {face.x, face.y, face.width, body.height}, radius, faded(lip));
  renderer.FillRoundedRect(world, body, radius, faded(colour().WithAlpha(1)));
  if (highlight > 0) {
    float inset = std::min(radius * 0.5f, body.width * 0.1f);
    float band = std::max(2.f, body.height * 0.28f);
    Rect shine{body.x + inset, body.Top() - inset * 0.6f - band, body.width - 2 * inset, band};
    renderer.FillRoundedRect(world, shine, std::min(radius * 0.6f, band / 2), Color{1, 1, 1, highlight * alpha});
  }
}

}  // namespace gh
