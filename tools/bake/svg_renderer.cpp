/*
 * Render parses the SVG text with librsvg, applies the caller's style sheet, draws into a cairo
 * surface and converts that surface pixel by pixel into an Image. A stage that fails fills `error`
 * and returns no image. The librsvg and cairo objects sit in unique_ptrs, so every early return
 * releases them.
 */
#include "bake/svg_renderer.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

namespace gh::bake {
namespace {

// The overloads let one deleter serve all three C types.
struct Unref {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};

// Takes ownership of the error and frees it; a null error gives the fallback text.
std::string TakeMessage(GError* error) {
  std::string message = error ? error->message : "cannot be drawn";
  if (error) g_error_free(error);
  return message;
}

}  // namespace

std::optional<Image> SvgRenderer::Render(std::string_view svg, std::string_view css, int width, int height,
                                         const SvgBox& viewport, std::string& error) {
  GError* failure = nullptr;
  std::unique_ptr<RsvgHandle, Unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
  if (!handle) {
    error = TakeMessage(failure);
    return std::nullopt;
  }
  if (!css.empty() &&
      !rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(css.data()), css.size(), &failure)) {
    error = TakeMessage(failure);
    return std::nullopt;
  }
  std::unique_ptr<cairo_surface_t, Unref> surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  std::unique_ptr<cairo_t, Unref> context(cairo_create(surface.get()));
  cairo_rectangle(context.get(), viewport.x, viewport.y, viewport.width, viewport.height);
  cairo_clip(context.get());
  RsvgRectangle rectangle{viewport.x, viewport.y, viewport.width, viewport.height};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &rectangle, &failure)) {
    error = TakeMessage(failure);
    return std::nullopt;
  }
  // Pending drawing must reach the surface's memory before it is read directly below.
  cairo_surface_flush(surface.get());
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(cairo_surface_status(surface.get()));
    return std::nullopt;
  }

  // Cairo keeps premultiplied native-endian ARGB words; the pages keep straight RGBA bytes.
  Image image(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes and may exceed four per pixel, so each row is found from it, not
    // from the width.
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < width; ++x) {
      uint32_t word = row[x];
      uint32_t alpha = word >> 24;
      uint8_t* pixel = image.At(x, y);
      pixel[3] = uint8_t(alpha);
      // A clear pixel has no colour to recover, and the division below would be by zero.
      if (alpha == 0) continue;
      for (int c = 0; c < 3; ++c) {
        uint32_t premultiplied = (word >> (16 - 8 * c)) & 0xff;
        // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The cap holds a channel that exceeds its alpha.
        pixel[c] = uint8_t(std::min<uint32_t>(255, (premultiplied * 255 + alpha / 2) / alpha));
      }
    }
  }
  return image;
}

}  // namespace gh::bake
