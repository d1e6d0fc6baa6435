// The room's scrolling backdrops (the sky behind a window): the sprite widget of a room item draws its picture
// tiled and grows its width by SpeedX a second, leftwards from the backdrop's right edge, starting over at twice the
// picture's width. Room layouts attach it by name.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Sprite;

class CustomBGScrollerV2 : public Component {
 public:
  float SpeedX = 10;
  Handle<Sprite> m_sprite;
  float m_XStart = 0;
  float m_Width = 0;
  float m_XWrap = 0;
  // Interface units per room unit: the scroll starts at the backdrop's right edge, 90 room units from its middle.
  float roomUnit = 4;

  void Setup() override { EnableSteps(); }
  void Start() override { StartSequence(SetUpCR()); }
  void Step(float dt) override;

 private:
  Sequence SetUpCR();
};

}  // namespace gh
