// What text layout asks of a font, in whole pixels at a given pixel size. The real fonts answer through SDL_ttf;
// tests can answer with simple numbers.
#pragma once

#include "engine/text/text_layout.h"

namespace gh {

struct LineMetrics {
  int ascent = 0;
  int descent = 0;  // below the baseline, positive
  int lineSkip = 0;
};

// Where a glyph's bitmap lies relative to the pen on the baseline, y down.
struct GlyphBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual LineMetrics Line(FontWeight weight, int pixelSize) = 0;
  virtual int Advance(FontWeight weight, int pixelSize, char32_t code) = 0;
  virtual int Kerning(FontWeight weight, int pixelSize, char32_t left, char32_t right) = 0;
  virtual GlyphBox Box(const GlyphKey& key) = 0;
};

}  // namespace gh
