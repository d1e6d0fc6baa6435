/*
 * Scrolls a backdrop once its sprite has been found and measured. BeginSetUp lets one set-up
 * sequence run at a time, that sequence stores m_sprite last, and Step does nothing until the
 * handle is set.
 */
#include "presentation/background/custom_bg_scroller_v2.h"

#include "core/d.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace gh {

void CustomBGScrollerV2::BeginSetUp() {
  if (m_sprite || !started() || !IsShown() || IsSequenceRunning(setUp_)) return;
  setUp_ = StartSequence(SetUpCR());
}

Sequence CustomBGScrollerV2::SetUpCR() {
  for (int i = 0; i < 5; ++i) co_await EndOfFrame();
  Sprite* sprite = node().Get<Sprite>();
  if (!sprite) {
    D::LogW("CustomBGScrollerV2: Missing Attached SpriteRenderer: {0}", node().name());
    co_return;
  }
  sprite->mode = SpriteMode::Tiled;
  node().SetScale(1);
  sprite->MakeNativeSize();
  sprite->SetPivot({1, sprite->pivot().y});
  node().SetPosition({90 * roomUnit, node().position().y});
  m_XStart = m_Width = sprite->size().x;
  m_XWrap = 2 * m_XStart;
  m_sprite = sprite;
}

void CustomBGScrollerV2::Step(float dt) {
  if (!m_sprite) return;
  m_Width += dt * SpeedX * roomUnit;
  // The width runs from one picture to two: a picture 200 units wide goes back to 200 on reaching
  // 400, a whole tile less, so the pattern lines up again.
  if (m_Width >= m_XWrap) m_Width = m_XStart;
  m_sprite->SetSize({m_Width, m_sprite->size().y});
}

}  // namespace gh
