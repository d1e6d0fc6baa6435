// The immediate-mode drawing layer. Each frame the scene walks what is shown and calls these methods in back-to-front
// order; consecutive items that draw from the same texture reach SDL as one batch. Everything is given in interface
// units with a transform; the renderer maps units to pixels (see ViewMapping), loads atlas pages when something first
// draws from them and drops them when nothing has for a while. It draws into a window (accelerated when it can) or
// into an offscreen image with SDL's software renderer, which needs no display and gives what a window shows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/atlas_def.h"
#include "engine/render/image.h"
#include "engine/render/sprite_draw.h"
#include "engine/render/sprite_ref.h"
#include "engine/render/view_mapping.h"
#include "engine/text/font_files.h"
#include "engine/text/text_layout.h"

struct SDL_Window;

namespace gh {

class TextEngine;

struct RendererOptions {
  bool software = false;     // a window draws with the software renderer, exactly as an offscreen image does
  bool vsync = true;         // a window waits for the display's refresh when it presents
  int pageIdleFrames = 600;  // a page nothing has drawn from for this many frames is dropped
  float bakedPixelsPerUnit = 2;
  FontFiles fonts = FontFiles::Installed();
};

struct RenderStats {
  int batches = 0;  // SDL_RenderGeometry calls in the frame so far
  int triangles = 0;
  int pagesLoaded = 0;    // atlas pages read from disk in the frame so far
  double pageLoadMs = 0;  // and the time that took
};

class Renderer {
 public:
  // Null, with the reason logged, when SDL cannot make a renderer.
  static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, const RendererOptions& options = {});
  static std::unique_ptr<Renderer> Offscreen(int pixelWidth, int pixelHeight, const RendererOptions& options = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  const ViewMapping& View() const;
  bool Accelerated() const;
  TextEngine& Text();

  // Atlases are added once, by name; a second atlas of the same name is refused.
  int AddAtlas(std::string name, AtlasDef atlas);
  bool HasAtlas(std::string_view name) const;
  // A missing atlas or name is reported once and gives an empty sprite.
  SpriteRef FindSprite(std::string_view atlas, std::string_view name);
  // Every sprite of the atlas, in the atlas's order.
  std::vector<SpriteRef> Sprites(std::string_view atlas) const;
  int LoadedPages() const;
  // Runs the drawing without drawing anything, only to learn the pages it takes from, and loads those not loaded
  // yet side by side on a few threads: a frame that meets many new pages at once (the first one) is held for about
  // the longest of them rather than for all of them in turn. Pages drawn only under an opaque fill of the whole view
  // (a full-screen notice over the room) are not waited for: the drawing that follows in the frame leaves them out,
  // and they are made ready on other threads for the frames to come, which take them as they need them. Call it
  // inside a frame, just before the same drawing.
  void LoadPagesFor(const std::function<void()>& draw);
  // Pages are being made ready on other threads.
  bool PagesPending() const;

  // Clears to the colour (the bars stay black) and starts a frame; a window's new size is taken up here.
  void BeginFrame(Color clear = kBlack);
  // Sends what is batched, drops idle pages and shows the frame in a window.
  void EndFrame();
  // Switches waiting for the display's refresh on or off, where the back end can.
  void SetVSync(bool on);

  void DrawSprite(const Transform2D& transform, const SpriteRef& sprite, const SpriteDraw& draw = {});
  void FillRect(const Transform2D& transform, const Rect& rect, Color color);
  void FillRoundedRect(const Transform2D& transform, const Rect& rect, float radius, Color color);
  // Only the rounded rectangle's outer band, `width` units deep: what shows of it around an opaque face on top.
  void FillRoundedRing(const Transform2D& transform, const Rect& rect, float radius, float width, Color color);
  // The layout's origin is put at the transform's position; the tint multiplies every glyph's colour.
  void DrawText(const Transform2D& transform, const TextLayout& layout, Color tint = kWhite);

  // Clip rectangles nest: each is cut to the one around it. A rotated rectangle clips to its bounding box.
  void PushClip(const Transform2D& transform, const Rect& rect);
  void PopClip();
  // Group alpha multiplies whatever is drawn until it is popped, nested groups with one another.
  void PushAlpha(float alpha);
  void PopAlpha();

  // What has been drawn so far; call it before EndFrame for a window.
  Image Capture();
  bool SavePng(const std::string& path);
  const RenderStats& Stats() const;

 private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace gh
