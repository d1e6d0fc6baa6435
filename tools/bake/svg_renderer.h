// Draws an SVG document into a straight-alpha image. A style sheet hides what one sprite of the file leaves out
// (other frames, other parts, what an icon omits), so every sprite is drawn once, at the resolution it is baked at.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bake/image.h"
#include "bake/svg_source.h"

namespace gh::bake {

class SvgRenderer {
 public:
  // `viewport` is where the document's viewBox lands in the image, in pixels; nothing is drawn outside it.
  static std::optional<Image> Render(std::string_view svg, std::string_view css, int width, int height,
                                     const SvgBox& viewport, std::string& error);
};

}  // namespace gh::bake
