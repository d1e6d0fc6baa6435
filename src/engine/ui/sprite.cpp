/*
 * Shows a named sprite from two sources: the scene's sprite library gives size and pivot for
 * native sizing, while the renderer gives the reference that is drawn. That reference is kept
 * between draws, as looking it up needs the renderer at hand.
 */
#include "engine/ui/sprite.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/sprite_library.h"

namespace gh {

void Sprite::SetSprite(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  if (native_) Follow();
}

void Sprite::SetSprite(std::string atlas, std::string name) {
  atlas_ = std::move(atlas);
  // Without this, the same name in another atlas would count as unchanged and the size would not
  // be followed.
  name_.clear();
  SetSprite(std::move(name));
}

void Sprite::MakeNativeSize(bool keep_following) {
  native_ = keep_following;
  Follow();
}

void Sprite::Follow() {
  SpriteLibrary* library = node().scene().Find<SpriteLibrary>();
  const SpriteDef* def = library && !name_.empty() ? library->Find(atlas_, name_) : nullptr;
  // An unknown sprite or a scene without a library leaves size and pivot as they were.
  if (!def) return;
  SetSize(def->size);
  // The sprite's pivot is in units, the widget's a fraction of its size: 20 on a width of 80
  // becomes 0.25.
  if (def->size.x > 0 && def->size.y > 0) SetPivot({def->pivot.x / def->size.x, def->pivot.y / def->size.y});
}

bool Sprite::HasSprite() const {
  SpriteLibrary* library = node().scene().Find<SpriteLibrary>();
  // Asks Has instead of Find, so that a mere question logs no warning.
  return library && library->Has(atlas_, name_);
}

void Sprite::Draw(Renderer& renderer, float group_alpha) const {
  if (name_.empty()) return;
  if (cached_for_ != &renderer || cached_name_ != name_) {
    cached_ = renderer.FindSprite(atlas_, name_);
    cached_for_ = &renderer;
    cached_name_ = name_;
  }
  if (!cached_) return;
  SpriteDraw draw;
  draw.size = size();
  draw.color = colour();
  draw.color.a *= group_alpha;
  draw.flipX = flip_x;
  draw.flipY = flip_y;
  draw.mode = mode;
  draw.fill = fill;
  draw.fillAmount = fill_amount;
  // The renderer puts the sprite's own pivot on the transform's origin; shift it where this widget's pivot says.
  Vec2 sprite_pivot = cached_.Def()->pivot;
  Vec2 sprite_size = cached_.Size();
  Vec2 wanted = {pivot().x * size().x, pivot().y * size().y};
  Vec2 scaled_pivot = sprite_size.x > 0 && sprite_size.y > 0
                          ? Vec2{sprite_pivot.x / sprite_size.x * size().x, sprite_pivot.y / sprite_size.y * size().y}
                          : wanted;
  // For a sprite 80 wide with its pivot at 20, drawn 160 wide, the pivot scales to 40; a widget
  // pivot of 0.5 wants 80, so the sprite shifts by -40.
  Affine transform = node().World() * Affine::Make(scaled_pivot - wanted);
  renderer.DrawSprite(transform, cached_, draw);
}

}  // namespace gh
