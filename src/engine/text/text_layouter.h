// Lays out a tagged text in whole pixels of the target, then hands the result back in interface units, so that every
// glyph of an unscaled label lands on the pixel grid and stays crisp.
#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/text/font_metrics.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace gh {

class TextLayouter {
 public:
  // Superscript letters are this much of the size, and raised by the second factor of it.
  static constexpr float kSupScale = 0.62f;
  static constexpr float kSupRaise = 0.38f;

  // A zero in `maxSize` leaves that direction unbounded.
  static TextLayout Layout(FontMetrics& fonts, std::string_view text, const TextStyle& style, Vec2 maxSize,
                           TextOverflow overflow, float pixelsPerUnit);
};

}  // namespace gh
