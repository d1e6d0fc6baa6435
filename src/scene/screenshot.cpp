#include "scene/screenshot.h"

#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "scene/game.h"
#include "scene/theme.h"

namespace gh {

std::string SaveScreenshot(Game& game, Renderer& offscreen, const std::string& path) {
  // Drawing lends the interface the renderer's text engine; the picture's renderer may not outlive this call, so
  // the interface gets back the one it had, and a picture changes nothing in the game.
  TextEngine* engine = game.ui().text_engine();
  offscreen.BeginFrame(theme::kBackdrop);
  game.Draw(offscreen);
  game.ui().SetTextEngine(engine);
  if (!offscreen.SavePng(path)) return "cannot write " + path;
  offscreen.EndFrame();
  return {};
}

}  // namespace gh
