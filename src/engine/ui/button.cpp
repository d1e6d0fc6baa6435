/*
 * Turns pointer input into button events. A press records the node's scale and shrinks it; the
 * release, or disabling the button while held, puts that scale back. Drags and releases count only
 * after an accepted press. A toggle subscribes to its own click event to flip itself.
 */
#include "engine/ui/button.h"

#include "engine/scene/node.h"

namespace gh {

void Button::SetEnabled(bool enabled) {
  // Ending the press here makes the later release return early, so neither Released nor Clicked
  // follows.
  if (!enabled && pressed_) {
    pressed_ = false;
    node().SetScale(rest_scale_);
  }
  const bool changed = enabled != this->enabled();
  Widget::SetEnabled(enabled);
  if (changed) EnabledChanged.Raise(*this);
}

void Button::OnPress(const PointerEvent&) {
  if (!enabled()) return;
  pressed_ = true;
  rest_scale_ = node().scale();
  node().SetScale(rest_scale_ * press_scale_);
  Pressed.Raise(*this);
}

void Button::OnDrag(const PointerEvent& event) {
  if (pressed_) Dragged.Raise(*this, event.delta);
}

void Button::OnRelease(const PointerEvent&, bool inside, bool cancelled) {
  if (!pressed_) return;
  pressed_ = false;
  node().SetScale(rest_scale_);
  Released.Raise(*this);
  if (inside && !cancelled && enabled() && IsShown()) Clicked.Raise(*this);
}

void Button::Click() {
  if (enabled() && IsShown()) Clicked.Raise(*this);
}

Toggle::Toggle() {
  Clicked.Subscribe(*this, [this](Button&) { Flip(); });
}

void Toggle::Flip() {
  if (group != 0 && on_) return;  // in a group, a click only switches on
  SetOn(!on_);
}

void Toggle::SetOn(bool on, bool notify) {
  // Ends the group's recursion too: siblings are switched off, and that path skips the loop.
  if (on_ == on) return;
  on_ = on;
  if (on && group != 0 && node().parent()) {
    for (auto& sibling : node().parent()->children())
      if (auto* other = sibling->Get<Toggle>(); other && other != this && other->group == group) other->SetOn(false);
  }
  if (notify) Changed.Raise(on_);
}

}  // namespace gh
