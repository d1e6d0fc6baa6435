#include "scene/screenshot.h"

#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "scene/game.h"
#include "scene/theme.h"

namespace gh {

// The interface lays its text out with the engine of the renderer that drew it last; a picture's renderer goes away
// after the picture, so the one before it is put back.
Image DrawScreenshot(Game& game, Renderer& offscreen) {
  TextEngine* before = game.ui().text_engine();
  offscreen.BeginFrame(theme::kBackdrop);
  game.Draw(offscreen);
  Image image = offscreen.Capture();
  offscreen.EndFrame();
  game.ui().SetTextEngine(before);
  return image;
}

std::string SaveScreenshot(Game& game, Renderer& offscreen, const std::string& path) {
  return ImageFile::SavePng(DrawScreenshot(game, offscreen), path) ? std::string() : "cannot write " + path;
}

}  // namespace gh
