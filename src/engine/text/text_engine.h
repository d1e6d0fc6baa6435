// Fonts and the glyph cache of one renderer. Glyphs are rasterised at the target's pixel scale, on first use, into a
// single cache texture, so that all the text of a frame draws from one texture. Layouts made here use the same
// whole-pixel metrics, which keeps unscaled text on the pixel grid.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/math.h"
#include "engine/text/font_files.h"
#include "engine/text/font_metrics.h"
#include "engine/text/text_style.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gh {

// Where a glyph lies on the cache texture, in texture coordinates from 0 to 1.
struct GlyphSlot {
  float u = 0;
  float v = 0;
  float width = 0;
  float height = 0;
};

class TextEngine final : public FontMetrics {
 public:
  static constexpr int kCacheSize = 2048;

  TextEngine(SDL_Renderer* renderer, FontFiles fonts);
  ~TextEngine() override;
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  // Layouts made for another scale still draw, less crisply, until they are redone.
  void SetPixelsPerUnit(float pixelsPerUnit);
  float PixelsPerUnit() const;

  TextLayout Layout(std::string_view text, const TextStyle& style, Vec2 maxSize = {},
                    TextOverflow overflow = TextOverflow::Wrap);
  // How a style that names no tag colours of its own shows its texts' colour tags, chosen by its colour; none
  // shows every tag as it is.
  using TagColoursForInk = std::span<const TagColour> (*)(Color ink);
  void SetTagColours(TagColoursForInk choose);

  LineMetrics Line(FontWeight weight, int pixelSize) override;
  int Advance(FontWeight weight, int pixelSize, char32_t code) override;
  int Kerning(FontWeight weight, int pixelSize, char32_t left, char32_t right) override;
  GlyphBox Box(const GlyphKey& key) override;

  // The glyph's place on the cache texture, rasterised now if it is not there; null when it has no pixels.
  const GlyphSlot* Glyph(const GlyphKey& key);
  SDL_Texture* CacheTexture() const;
  // Called before a full cache is emptied, so that what is batched from it reaches the screen first.
  void OnCacheFull(std::function<void()> flush);
  int CacheResets() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace gh
