// The room's scrolling backdrops (the sky behind a window): the sprite widget of a room item draws its picture
// tiled and grows its width by SpeedX room units a second, leftwards from the backdrop's right edge, starting over at
// twice the picture's width. Room layouts attach it by name.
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
  // Interface units per room unit: the speed is in room units, and the scroll starts at the backdrop's right edge, 90
  // room units from its middle.
  float roomUnit = 4;

  void Setup() override { EnableSteps(); }
  void Start() override { BeginSetUp(); }
  // A backdrop switched in by the player waits hidden for the old room to pop out: it sets up once it shows.
  void OnShown() override { BeginSetUp(); }
  void Step(float dt) override;

 private:
  void BeginSetUp();
  Sequence SetUpCR();
  uint64_t setUp_ = 0;
};

}  // namespace gh
