// How one sprite is drawn: at what size, in what colour, mirrored or not, and as a plain, nine-sliced, tiled or
// partly filled picture.
#pragma once

#include "engine/base/math.h"

namespace gh {

enum class SpriteMode {
  Simple,  // stretched to the size
  Sliced,  // the borders keep their size, the middle stretches
  Tiled,   // repeated at its own size from the lower-left corner, the last row and column cut off
  Filled,  // only the fill amount shows, see FillMethod
};

enum class FillMethod {
  Horizontal,  // from the left edge
  Vertical,    // from the bottom edge
  Radial,      // clockwise from twelve o'clock around the centre
};

struct SpriteDraw {
  Vec2 size;  // in units; zero takes the sprite's own size. The pivot keeps its place relative to the size.
  Color color = kWhite;
  bool flipX = false;  // mirrored about the pivot
  bool flipY = false;
  SpriteMode mode = SpriteMode::Simple;
  FillMethod fill = FillMethod::Horizontal;
  float fillAmount = 1;  // 0 to 1
};

}  // namespace gh
