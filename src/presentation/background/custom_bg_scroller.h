// Makes a tiled picture drift by growing the width of the sprite widget that shows it, leftwards from its right
// edge, and starting over at twice the picture's width. Used on interface backdrops.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Sprite;

class CustomBGScroller : public Component {
 public:
  float paramX = 10;  // units per second
  Handle<Sprite> _sprite;
  int fXStart = 0;
  float fWidth = 0;
  int fXWrap = 0;

  void Setup() override { EnableSteps(); }
  void Start() override { StartSequence(SetUpCR()); }
  void Step(float dt) override;

 private:
  Sequence SetUpCR();
};

}  // namespace gh
