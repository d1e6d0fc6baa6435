// Draws the sprites an SVG source makes (every frame and part, and its icon) at the resolution they are baked at,
// ready to be packed, with what the index says about each.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/image.h"
#include "bake/svg_source.h"
#include "engine/assets/atlas_index.h"

namespace gh::bake {

struct DrawnSprite {
  std::string name;
  Image image;
  AtlasSprite sprite;  // all but where it lands on a page
};

class SpriteDrawer {
 public:
  static constexpr double kRoomPixels = 8;       // pixels per room unit
  static constexpr double kInterfacePixels = 2;  // pixels per interface unit
  static constexpr int kIconUnits = 80;          // an icon is this many interface units square

  // `atlasUnit` is the unit the atlas draws in unless the file says otherwise.
  static std::optional<std::vector<DrawnSprite>> Sprites(const SvgSource& source, AtlasUnit atlasUnit,
                                                         std::string& error);
  static std::optional<DrawnSprite> Icon(const SvgSource& source, std::string& error);
};

}  // namespace gh::bake
