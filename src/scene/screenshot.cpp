#include "scene/screenshot.h"

#include "engine/render/renderer.h"
#include "scene/game.h"
#include "scene/theme.h"

namespace gh {

std::string SaveScreenshot(Game& game, Renderer& offscreen, const std::string& path) {
  offscreen.BeginFrame(theme::kBackdrop);
  game.Draw(offscreen);
  if (!offscreen.SavePng(path)) return "cannot write " + path;
  offscreen.EndFrame();
  return {};
}

}  // namespace gh
