/*
 * Makes the function that draws the game offscreen into a PNG file and returns its path, or an
 * empty path with the reason in `error`.
 */
#include "scene/share_capture.h"

#include <filesystem>
#include <memory>

#include "engine/render/renderer.h"
#include "scene/game.h"
#include "scene/screenshot.h"

namespace gh {

std::function<std::string(const std::string& fileName, std::string& error)> ShareCapture(Game& game) {
  // Holds the game by reference, so the game must outlive the returned function.
  return [&game](const std::string& fileName, std::string& error) -> std::string {
    std::error_code failure;
    // This overload reports failure through the code instead of throwing.
    const std::filesystem::path folder = std::filesystem::temp_directory_path(failure);
    if (failure) {
      error = failure.message();
      return {};
    }
    // Drawn offscreen at the interface's own size, two pixels a unit.
    std::unique_ptr<Renderer> offscreen = Renderer::Offscreen(1080, 1920, {.software = true});
    if (!offscreen) {
      error = "cannot draw the picture";
      return {};
    }
    const std::string path = (folder / fileName).string();
    // Also clears an old message, as success gives an empty text.
    error = SaveScreenshot(game, *offscreen, path);
    return error.empty() ? path : std::string();
  };
}

}  // namespace gh
