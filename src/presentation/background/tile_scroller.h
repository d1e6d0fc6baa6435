// A tiled background that drifts in both directions by growing the size of its widget, repeating every 380 by 418
// units (the size of the pictures it shows). PanelWindow does the same for a window and keeps its clip.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Sprite;

class TileScroller : public Component {
 public:
  float scrollXSpeed = 0.1f, scrollYSpeed = 0.1f;
  float fXStart = 0, fYStart = 0;
  float fXMax = 380, fYMax = 418;
  int screenWidth = 0, screenHeight = 0;
  Handle<Sprite> _texBackgroundScroller;

  void Setup() override { EnableSteps(); }
  void Start() override;
  void Step(float dt) override;

  // The screen in pixels, as the play screen knows it.
  static void ScreenPixels(int& width, int& height);
  // t repeated over a length: from 0 up to the length, then from 0 again.
  static float Repeat(float t, float length);

 protected:
  virtual Sequence ResetBGScrollCR();
  void RecordScreen();
  void Scroll();
};

}  // namespace gh
