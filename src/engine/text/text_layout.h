// A text laid out for one style and box: its lines, its measured size, the text with line breaks where it wraps,
// and a quad for every glyph. A label keeps its layout until its text, style or box changes, and draws it each frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/text_style.h"

namespace gh {

// One rasterised glyph: a character at a pixel size and weight, plain or as the outline around it.
struct GlyphKey {
  char32_t code = 0;
  uint16_t pixelSize = 0;
  FontWeight weight = FontWeight::Regular;
  uint8_t outline = 0;  // outline width in pixels, 0 for the glyph itself
  friend bool operator==(const GlyphKey&, const GlyphKey&) = default;
};

struct GlyphKeyHash {
  size_t operator()(const GlyphKey& key) const {
    return std::hash<uint64_t>{}(uint64_t{key.code} << 32 | uint64_t{key.pixelSize} << 16 |
                                 uint64_t{static_cast<uint8_t>(key.weight)} << 8 | key.outline);
  }
};

struct GlyphQuad {
  Rect rect;  // in units, relative to the layout's origin
  GlyphKey glyph;
  Color color;
};

struct TextLine {
  std::string text;  // as shown, without tags
  float width = 0;
  float baseline = 0;  // relative to the layout's origin, y up
};

struct TextLayout {
  std::vector<TextLine> lines;
  std::vector<GlyphQuad> quads;  // all outlines first, so that no outline covers a neighbour's letter
  std::string wrapped;           // the text with its tags and a line break wherever a line wraps
  Vec2 size;                     // the measured size of the text, outline included
  Vec2 box;                      // the box the text is aligned in; the origin is its centre
  float fontSize = 0;            // the size used, in units: less than the style's after shrinking
  float pixelsPerUnit = 1;       // the pixel scale the glyphs were chosen for
  bool truncated = false;        // lines were left out to respect the height or the line count
};

}  // namespace gh
