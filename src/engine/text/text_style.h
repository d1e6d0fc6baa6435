// How a text looks and how it fits its box. Sizes and widths are in interface units.
#pragma once

#include <cstdint>
#include <span>

#include "engine/base/math.h"

namespace gh {

enum class FontWeight : uint8_t { Regular, Bold };

enum class TextAlign : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

enum class TextOverflow : uint8_t {
  Wrap,         // lines break at the maximum width; the text grows downwards as far as it needs
  ShrinkToFit,  // lines break, and the size goes down until the text fits the maximum width and height
  Clamp,        // lines break, and the lines below the maximum height are left out
};

// How a label shows one inline colour tag: the tag's 0xRRGGBB, and the colour drawn for it. A label on a light
// ground maps the bright colours of its texts' tags to darker ones that stay readable there.
struct TagColour {
  uint32_t tag;
  Color shown;
};

struct TextStyle {
  FontWeight weight = FontWeight::Regular;
  float size = 24;  // the font's em size
  Color color = kWhite;
  Color outlineColor = kBlack;
  float outlineWidth = 0;
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1;  // times the font's line height
  int maxLines = 0;       // 0: as many as needed; 1 keeps a label on one line, which then shrinks or is cut
  // A colour tag sets the colour of the characters after it: the tag's own, or what this list shows for it.
  std::span<const TagColour> tagColours{};
};

}  // namespace gh
