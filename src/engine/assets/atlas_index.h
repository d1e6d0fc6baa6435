// What the baker wrote about one sprite atlas: its pages and its sprites by name. The renderer reads it once per
// atlas and loads a page only when a sprite on it is drawn.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gh {

// The unit an atlas sprite's sizes are given in. A room unit is four interface units.
enum class AtlasUnit { Interface, Room };

struct AtlasPage {
  std::string file;  // relative to the index when parsed; Load makes it a path to open
  int width = 0;
  int height = 0;
};

struct AtlasSprite {
  int page = 0;
  // Pixels on the page, without the padding around them.
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  AtlasUnit unit = AtlasUnit::Interface;
  float pixelsPerUnit = 2;
  // Size in units, and where the sprite's origin lies, in units from its bottom-left corner with y up.
  float width = 0;
  float height = 0;
  float pivotX = 0;
  float pivotY = 0;
  // Nine-slice borders in units; all zero for a sprite that stretches whole.
  float sliceLeft = 0;
  float sliceTop = 0;
  float sliceRight = 0;
  float sliceBottom = 0;

  // How many interface units one of this sprite's units is.
  float UnitScale() const { return unit == AtlasUnit::Room ? 4.0f : 1.0f; }
  bool HasSlices() const { return sliceLeft > 0 || sliceTop > 0 || sliceRight > 0 || sliceBottom > 0; }
};

struct AtlasIndex {
  std::string name;
  bool premultiplied = false;  // whether the page pixels carry premultiplied alpha
  std::vector<AtlasPage> pages;
  std::map<std::string, AtlasSprite, std::less<>> sprites;
  // An animation's frames are the sprites <name>00, <name>01, ...; this gives how many there are.
  std::map<std::string, int, std::less<>> animations;

  // The sprite of that name, or null.
  const AtlasSprite* Find(std::string_view sprite) const;

  // Reads an index from its text. On a fault, returns nothing and says why in error; never throws.
  static std::optional<AtlasIndex> Parse(std::string_view json, std::string& error);
  // Reads an index file; its pages' files become paths beside it.
  static std::optional<AtlasIndex> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace gh
