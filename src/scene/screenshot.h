// The frame as a window of the renderer's size shows it, drawn offscreen and written as a PNG file.
#pragma once

#include <string>

namespace gh {

class Game;
class Renderer;

// An empty text on success, else what went wrong.
std::string SaveScreenshot(Game& game, Renderer& offscreen, const std::string& path);

}  // namespace gh
