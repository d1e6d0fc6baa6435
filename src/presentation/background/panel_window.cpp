/*
 * Keeps a window's clip and background in step with the screen: Step compares the present pixel
 * size with the recorded one, restarts the reset sequence when they differ, and then scrolls.
 */
#include "presentation/background/panel_window.h"

#include "core/d.h"
#include "engine/scene/node.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

namespace gh {

void PanelWindow::SetClip(float centreY) {
  if (panelMain) panelMain->SetClip(Rect::Centered({0, centreY}, {720, 960}));
}

void PanelWindow::Setup() {
  TileScroller::Setup();
  if (!panelMain) panelMain = node().Get<Panel>();
  SetClip(0);
}

void PanelWindow::Start() {
  if (_texBackgroundScroller) _texBackgroundScroller->mode = SpriteMode::Tiled;
  StartSequence(ResetBGScrollCR());
}

Sequence PanelWindow::ResetBGScrollCR() {
  RecordScreen();
  D::LogD("ScreenChange: {0} x {1} (BG: {2} x {3})", screenWidth, screenHeight, fXStart, fYStart);
  SetClip(0);
  co_await EndOfFrame();
  // The clip is 960 units high around the given centre, so it spans -480 to 480 at first and -444
  // to 516 from the next frame.
  SetClip(36);
}

void PanelWindow::Step(float) {
  if (screenWidth == 0) return;
  int width = 0, height = 0;
  ScreenPixels(width, height);
  if (width != screenWidth || height != screenHeight) StartSequence(ResetBGScrollCR());
  Scroll();
}

}  // namespace gh
