#include "presentation/background/custom_bg_scroller.h"

#include <cmath>

#include "core/d.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace gh {

// Other components size and place the widget in their first frames; the scroll waits until they are done.
Sequence CustomBGScroller::SetUpCR() {
  for (int i = 0; i < 5; ++i) co_await EndOfFrame();
  Sprite* sprite = node().Get<Sprite>();
  if (!sprite) {
    D::LogW("CustomBGScroller on {0}: no sprite widget to scroll", node().name());
    co_return;
  }
  sprite->MakeNativeSize();
  sprite->SetPivot({1, 0.5f});
  sprite->mode = SpriteMode::Tiled;
  fXStart = static_cast<int>(sprite->size().x);
  fWidth = static_cast<float>(fXStart);
  fXWrap = 2 * fXStart;
  _sprite = sprite;
}

void CustomBGScroller::Step(float dt) {
  if (!_sprite) return;
  fWidth += dt * paramX;
  float width = std::trunc(fWidth);
  if (fWidth >= static_cast<float>(fXWrap)) width = fWidth = static_cast<float>(fXStart);
  _sprite->SetSize({width, _sprite->size().y});
}

}  // namespace gh
