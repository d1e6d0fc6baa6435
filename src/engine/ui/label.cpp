/*
 * Keeps a text with a cached layout. Setters only mark the cache dirty; the next draw or
 * measurement rebuilds it, so several changes in a row cost one layout.
 */
#include "engine/ui/label.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text_engine.h"
#include "engine/ui/ui_system.h"

namespace gh {

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  dirty_ = true;
}

void Label::SetStyle(const TextStyle& style) {
  style_ = style;
  dirty_ = true;
}

void Label::SetOverflow(TextOverflow overflow) {
  if (overflow == overflow_) return;
  overflow_ = overflow;
  dirty_ = true;
}

TextEngine* Label::Engine() const {
  UiSystem* ui = node().scene().Find<UiSystem>();
  return ui ? ui->text_engine() : nullptr;
}

const TextLayout* Label::Layout(TextEngine& engine) const {
  // No setter sees a change of pixel scale, so it is compared here. The returned pointer is to the
  // member itself, which the next rebuild overwrites.
  if (dirty_ || layout_scale_ != engine.PixelsPerUnit()) {
    layout_ = engine.Layout(text_, style_, size(), overflow_);
    layout_scale_ = engine.PixelsPerUnit();
    dirty_ = false;
  }
  return &layout_;
}

Vec2 Label::TextSize() const {
  TextEngine* engine = Engine();
  return engine ? Layout(*engine)->size : Vec2{};
}

std::string Label::WrappedText() const {
  TextEngine* engine = Engine();
  return engine ? Layout(*engine)->wrapped : text_;
}

void Label::Draw(Renderer& renderer, float group_alpha) const {
  if (text_.empty()) return;
  const TextLayout* layout = Layout(renderer.Text());
  // The layout is aligned in a box centred on its origin; the widget's box is placed by its pivot.
  Rect box = LocalRect();
  Vec2 centre = box.Centre();
  // Half the text's height below the top edge: with the top at 50 and a text 20 high, the centre
  // goes to 40.
  if (top_aligned_) centre.y = box.Top() - layout->size.y / 2;
  Affine transform = node().World() * Affine::Make(centre);
  renderer.DrawText(transform, *layout, colour().WithAlpha(colour().a * group_alpha));
}

}  // namespace gh
