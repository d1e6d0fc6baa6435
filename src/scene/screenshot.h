// The frame as a window of the renderer's size shows it, drawn offscreen: as an image, or written as a PNG file.
#pragma once

#include <string>

#include "engine/render/image.h"

namespace gh {

class Game;
class Renderer;

// Empty when the frame cannot be read.
Image DrawScreenshot(Game& game, Renderer& offscreen);
// An empty text on success, else what went wrong.
std::string SaveScreenshot(Game& game, Renderer& offscreen, const std::string& path);

}  // namespace gh
