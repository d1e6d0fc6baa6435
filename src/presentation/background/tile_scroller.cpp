/*
 * Works out a tiled sprite's size from the scene clock instead of adding up frame times.
 * RecordScreen stores the screen and base sizes, Scroll adds a repeating offset to the base, and
 * Step waits until a screen width has been recorded.
 */
#include "presentation/background/tile_scroller.h"

#include <cmath>

#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_system.h"

namespace gh {

void TileScroller::ScreenPixels(int& width, int& height) {
  Vec2 pixels;
  if (PanelMain* main = PanelMain::InstanceIfAny()) pixels = main->neighbours().ScreenPixels();
  if (pixels.x <= 0 || pixels.y <= 0)
    if (Scene* scene = Scene::Current())
      if (UiSystem* ui = scene->Find<UiSystem>()) pixels = {ui->screen().width * 2, ui->screen().height * 2};
  width = static_cast<int>(pixels.x);
  height = static_cast<int>(pixels.y);
}

// Rounding down keeps negative times in range as well: over a length of 380, 400 gives 20 and -20
// gives 360. The length check avoids a division by zero.
float TileScroller::Repeat(float t, float length) { return length > 0 ? t - std::floor(t / length) * length : 0; }

void TileScroller::Start() {
  if (!_texBackgroundScroller) _texBackgroundScroller = node().Get<Sprite>();
  if (_texBackgroundScroller) _texBackgroundScroller->mode = SpriteMode::Tiled;
  StartSequence(ResetBGScrollCR());
}

void TileScroller::RecordScreen() {
  ScreenPixels(screenWidth, screenHeight);
  fXMax = 380;
  fYMax = 418;
  // A screen 720 pixels wide starts at 2 * 720 + 380 = 1820, and Scroll then moves the width
  // between 1820 and 2200.
  fXStart = 2.f * static_cast<float>(screenWidth) + fXMax;
  fYStart = 2.f * static_cast<float>(screenHeight) + fYMax;
}

Sequence TileScroller::ResetBGScrollCR() {
  RecordScreen();
  co_await EndOfFrame();
}

void TileScroller::Scroll() {
  if (!_texBackgroundScroller) return;
  const auto t = static_cast<float>(scene().time());
  _texBackgroundScroller->SetSize(
      {std::trunc(fXStart + Repeat(t * scrollXSpeed, fXMax)), std::trunc(fYStart + Repeat(t * scrollYSpeed, fYMax))});
}

void TileScroller::Step(float) {
  if (screenWidth == 0) return;
  Scroll();
}

}  // namespace gh
