/*
 * Measures glyphs with SDL_ttf and keeps their pictures in one square texture. Layout hands the
 * engine itself to the layouter as the source of measurements. Box and Glyph look in their tables
 * and, on a miss, rasterise the glyph, trim it to its ink, pack it on a shelf of the texture and
 * record its box and slot. When the texture is full, the flush callback runs, then the slots are
 * forgotten and filling starts again; boxes stay, as they do not depend on the texture.
 */
#include "engine/text/text_engine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/text/text_layouter.h"

namespace gh {
namespace {

// Size of the arrays indexed by FontWeight, so every weight's value must lie below it.
constexpr int kWeights = 2;

struct Shelf {
  int y = 0;
  int height = 0;
  int used = 0;
};

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Packs three values into one key without overlap: a code point needs 21 bits, the size takes the
// next 16, and the weight starts at bit 40.
uint64_t MetricKey(FontWeight weight, int pixelSize, char32_t code) {
  return uint64_t{code} | uint64_t(static_cast<uint16_t>(pixelSize)) << 21 |
         uint64_t(static_cast<uint8_t>(weight)) << 40;
}

}  // namespace

struct TextEngine::Impl {
  SDL_Renderer* renderer = nullptr;
  FontFiles files;
  float pixelsPerUnit = 1;
  TagColoursForInk tagColours = nullptr;
  // SDL_ttf reads from these bytes for as long as a face is open, so they must not change or go
  // before the faces are closed.
  std::vector<uint8_t> data[kWeights];
  bool reported[kWeights] = {false, false};
  struct Face {
    TTF_Font* font = nullptr;
    int size = 0;  // the pixel size it is set to
  };
  std::map<std::pair<int, int>, Face> fonts;  // by weight and outline
  std::unordered_map<uint64_t, int> advances;
  std::unordered_map<GlyphKey, GlyphBox, GlyphKeyHash> boxes;
  // An entry without a slot marks a glyph with nothing to draw, such as a space; a missing entry
  // means not yet tried, or dropped by a reset.
  std::unordered_map<GlyphKey, std::optional<GlyphSlot>, GlyphKeyHash> slots;
  SDL_Texture* texture = nullptr;
  std::vector<Shelf> shelves;
  std::function<void()> flush;
  int resets = 0;

  // Faces are closed before TTF_Quit and before data is freed. The texture belongs to the
  // renderer, so the renderer must still exist here.
  ~Impl() {
    for (auto& [key, face] : fonts)
      if (face.font) TTF_CloseFont(face.font);
    if (texture) SDL_DestroyTexture(texture);
    TTF_Quit();
  }

  // One face for each weight and outline, set to the size asked for: a face of this font holds about half a
  // megabyte, and the interface uses a few dozen sizes. A face resized draws and measures exactly as a new one.
  TTF_Font* Font(FontWeight weight, int pixelSize, int outline) {
    auto key = std::make_pair(static_cast<int>(weight), outline);
    if (auto found = fonts.find(key); found != fonts.end()) {
      Face& face = found->second;
      if (face.font && face.size != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) != 0) return nullptr;
        face.size = pixelSize;
      }
      return face.font;
    }
    const int w = static_cast<int>(weight);
    if (data[w].empty()) {
      const std::string& path = files.For(weight);
      data[w] = path.empty() ? std::vector<uint8_t>{} : ReadFile(path);
      if (data[w].empty() && !reported[w]) {
        reported[w] = true;
        WriteLog(LogLevel::Error, fmt::format("Text: cannot read the font file \"{}\"", path));
      }
    }
    TTF_Font* font = nullptr;
    if (!data[w].empty()) {
      font = TTF_OpenFontRW(SDL_RWFromConstMem(data[w].data(), static_cast<int>(data[w].size())), 1, pixelSize);
      if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(font, outline);
      }
    }
    // A null font is stored too, so a face that failed to open is not tried again.
    fonts[key] = {font, pixelSize};
    return font;
  }

  std::optional<std::pair<int, int>> Pack(int width, int height) {
    for (Shelf& shelf : shelves) {
      // A glyph must fill at least three quarters of the shelf's height: a shelf 20 high takes
      // heights 15 to 20. Others look further or open a new shelf, which keeps little space wasted
      // above them.
      if (height <= shelf.height && height * 4 >= shelf.height * 3 && shelf.used + width <= kCacheSize) {
        std::pair<int, int> at{shelf.used, shelf.y};
        shelf.used += width;
        return at;
      }
    }
    int bottom = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (bottom + height > kCacheSize || width > kCacheSize) return std::nullopt;
    shelves.push_back({bottom, height, width});
    return std::pair<int, int>{0, bottom};
  }

  void Rasterise(const GlyphKey& key) {
    // Recorded as empty first, so each early return below leaves an answer behind and the glyph is
    // not rasterised again on every request.
    boxes[key] = {};
    slots[key] = std::nullopt;
    TTF_Font* plain = Font(key.weight, key.pixelSize, 0);
    TTF_Font* font = key.outline > 0 ? Font(key.weight, key.pixelSize, key.outline) : plain;
    if (!plain || !font) return;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(plain, key.code, &minX, &maxX, &minY, &maxY, &advance);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, key.code, SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    SDL_Surface* glyph = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!glyph) return;
    // Only the inked part goes into the cache.
    int left = glyph->w, top = glyph->h, right = -1, bottom = -1;
    auto alpha = [&](int x, int y) { return static_cast<const uint8_t*>(glyph->pixels)[y * glyph->pitch + x * 4 + 3]; };
    for (int y = 0; y < glyph->h; ++y) {
      for (int x = 0; x < glyph->w; ++x) {
        if (alpha(x, y) == 0) continue;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    // right is still -1 when no pixel has ink, and the box stays empty. Otherwise, with an ascent
    // of 30, an outline of 3 and ink from row 8, the box's top is -30 - 3 + 8 = -25, above the
    // baseline.
    if (right >= 0) {
      int width = right - left + 1, height = bottom - top + 1;
      // The surface's corner stands where SDL_ttf puts it: left of the pen by any overhang, an outline further out.
      boxes[key] = {std::min(0, minX) - key.outline + left, -TTF_FontAscent(plain) - key.outline + top, width, height};
      Upload(key, *glyph, left, top, width, height);
    }
    SDL_FreeSurface(glyph);
  }

  void Upload(const GlyphKey& key, const SDL_Surface& glyph, int left, int top, int width, int height) {
    // A clear border of one pixel keeps neighbours apart when a scaled label samples between texels; it is white so
    // that smooth filtering does not darken the edges.
    int paddedW = width + 2, paddedH = height + 2;
    auto place = Pack(paddedW, paddedH);
    if (!place) {
      // The flush must come before the clearing: drawing still queued refers to places about to be
      // overwritten. Pointers handed out by Glyph end here.
      if (flush) flush();
      slots.clear();
      shelves.clear();
      ++resets;
      place = Pack(paddedW, paddedH);
      if (!place) return;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(paddedW) * paddedH);
    std::vector<uint8_t> clearWhite{255, 255, 255, 0};
    for (auto& pixel : pixels) std::memcpy(&pixel, clearWhite.data(), 4);
    for (int y = 0; y < height; ++y) {
      // Copied row by row, since the surface's pitch may be wider than its pixels; the + 1 steps
      // over the border.
      std::memcpy(&pixels[static_cast<size_t>(y + 1) * paddedW + 1],
                  static_cast<const uint8_t*>(glyph.pixels) + (top + y) * glyph.pitch + left * 4,
                  static_cast<size_t>(width) * 4);
    }
    SDL_Rect area{place->first, place->second, paddedW, paddedH};
    SDL_UpdateTexture(texture, &area, pixels.data(), paddedW * 4);
    const float size = kCacheSize;
    // The slot covers the ink without its border, as fractions of the texture: a glyph 12 wide
    // packed at x 10 takes 14 columns, and its slot starts at 11 / size.
    slots[key] = GlyphSlot{static_cast<float>(area.x + 1) / size, static_cast<float>(area.y + 1) / size,
                           static_cast<float>(width) / size, static_cast<float>(height) / size};
  }
};

TextEngine::TextEngine(SDL_Renderer* renderer, FontFiles fonts) : _impl(std::make_unique<Impl>()) {
  TTF_Init();
  _impl->renderer = renderer;
  _impl->files = std::move(fonts);
  _impl->texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kCacheSize, kCacheSize);
  if (!_impl->texture) {
    WriteLog(LogLevel::Error, fmt::format("Text: cannot make the glyph cache: {}", SDL_GetError()));
    return;
  }
  SDL_SetTextureBlendMode(_impl->texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(_impl->texture, SDL_ScaleModeLinear);
}

TextEngine::~TextEngine() = default;

void TextEngine::SetPixelsPerUnit(float pixelsPerUnit) { _impl->pixelsPerUnit = pixelsPerUnit; }
float TextEngine::PixelsPerUnit() const { return _impl->pixelsPerUnit; }

TextLayout TextEngine::Layout(std::string_view text, const TextStyle& style, Vec2 maxSize, TextOverflow overflow) {
  // The style's own tag colours win; the chooser is asked only when there are none, and fills a
  // copy so the caller's style stays unchanged.
  if (style.tagColours.empty() && _impl->tagColours) {
    TextStyle chosen = style;
    chosen.tagColours = _impl->tagColours(style.color);
    return TextLayouter::Layout(*this, text, chosen, maxSize, overflow, _impl->pixelsPerUnit);
  }
  return TextLayouter::Layout(*this, text, style, maxSize, overflow, _impl->pixelsPerUnit);
}

void TextEngine::SetTagColours(TagColoursForInk choose) { _impl->tagColours = choose; }

LineMetrics TextEngine::Line(FontWeight weight, int pixelSize) {
  TTF_Font* font = _impl->Font(weight, pixelSize, 0);
  if (!font) return {};
  // SDL_ttf gives the descent as a negative number and LineMetrics wants it positive: -7 becomes
  // 7.
  return {TTF_FontAscent(font), -TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

int TextEngine::Advance(FontWeight weight, int pixelSize, char32_t code) {
  uint64_t key = MetricKey(weight, pixelSize, code);
  if (auto found = _impl->advances.find(key); found != _impl->advances.end()) return found->second;
  int advance = 0;
  if (TTF_Font* font = _impl->Font(weight, pixelSize, 0)) {
    int minX, maxX, minY, maxY;
    if (TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) != 0) advance = 0;
  }
  // A failure is kept as 0 too. A later hit also spares the shared face a change of size.
  return _impl->advances[key] = advance;
}

int TextEngine::Kerning(FontWeight weight, int pixelSize, char32_t left, char32_t right) {
  TTF_Font* font = _impl->Font(weight, pixelSize, 0);
  return font ? TTF_GetFontKerningSizeGlyphs32(font, left, right) : 0;
}

GlyphBox TextEngine::Box(const GlyphKey& key) {
  if (auto found = _impl->boxes.find(key); found != _impl->boxes.end()) return found->second;
  // Rasterising fills the slot as well, so even measuring may overflow the cache and run the
  // flush.
  _impl->Rasterise(key);
  return _impl->boxes[key];
}

const GlyphSlot* TextEngine::Glyph(const GlyphKey& key) {
  auto found = _impl->slots.find(key);
  if (found == _impl->slots.end()) {
    _impl->Rasterise(key);
    found = _impl->slots.find(key);
  }
  // Null means there is nothing to draw. A pointer lasts until the next reset, and CacheResets
  // tells a caller whether one has happened.
  return found != _impl->slots.end() && found->second ? &*found->second : nullptr;
}

SDL_Texture* TextEngine::CacheTexture() const { return _impl->texture; }
void TextEngine::OnCacheFull(std::function<void()> flush) { _impl->flush = std::move(flush); }
int TextEngine::CacheResets() const { return _impl->resets; }

}  // namespace gh
