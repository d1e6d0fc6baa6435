// A room-item part whose colour pulses for ever between its own and a pale green while it shows.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/tween.h"

namespace gh {

class Sprite;

class ItemColorShift : public Component {
 public:
  enum class ItemType : int { CaptCutler = 0 };
  ItemType itemType = ItemType::CaptCutler;
  Handle<Sprite> m_Sprite;
  Color ColorStart = kWhite;
  Color ColorFinish = Color::Rgb(0x9dff86);
  float Speed = 0.4f;
  gh::Ease EaseType = gh::Ease::OutSine;

  void Setup() override;
  void OnShown() override;
  void OnHidden() override;
};

}  // namespace gh
