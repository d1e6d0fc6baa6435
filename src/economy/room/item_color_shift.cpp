/*
 * Remembers the sprite's colour at setup and runs an endless colour tween from it while the part
 * shows.
 */
#include "economy/room/item_color_shift.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite.h"

namespace gh {

void ItemColorShift::Setup() {
  m_Sprite = node().Get<Sprite>();
  if (m_Sprite) ColorStart = m_Sprite->colour();
}

void ItemColorShift::OnShown() {
  Sprite* sprite = m_Sprite.get();
  if (!sprite) return;
  // A pulse stopped by hiding can leave the sprite between the two colours, so each showing starts
  // again from ColorStart.
  sprite->SetColour(ColorStart);
  scene().tweens().KillTarget(*sprite);
  Tween(*sprite).Colour(ColorFinish, Speed).Delay(Speed).Ease(EaseType).Loops(-1, LoopType::Yoyo);
}

void ItemColorShift::OnHidden() {
  if (Sprite* sprite = m_Sprite.get()) scene().tweens().KillTarget(*sprite);
}

}  // namespace gh
