// What the renderer needs to know of one baked atlas: its page images and, for every sprite, where it lies on its
// page and how big it is in interface units. Pages are read only when something first draws from them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace gh {

// Nine-slice borders in units: these strips keep their size while the middle stretches.
struct SliceBorders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

struct SpriteDef {
  std::string name;
  int page = 0;
  // The pixel rectangle on the page image, origin top-left.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  // The size in interface units, whatever the bake resolution.
  Vec2 size;
  // The point that stands where the sprite is drawn, in units from its lower-left corner.
  Vec2 pivot;
  SliceBorders slices;
};

struct AtlasIndex;

struct AtlasDef {
  std::vector<std::string> pages;  // image files, one per page index
  bool premultiplied = false;      // whether the page images hold premultiplied colour
  std::vector<SpriteDef> sprites;

  // What the baker wrote, with every size in interface units (a room unit is four of them).
  static AtlasDef FromIndex(const AtlasIndex& index);
};

}  // namespace gh
