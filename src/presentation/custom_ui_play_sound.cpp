/*
 * Turns presses, clicks, hover and selection on a node into a sound when the event matches the
 * component's trigger. Button events wired up in Setup and calls from outside end in the same
 * handlers, which first check that playing is allowed. The Custom trigger matches none of them, so
 * no handler here plays it.
 */
#include "presentation/custom_ui_play_sound.h"

#include "engine/ui/button.h"

namespace gh {

void CustomUIPlaySound::Setup() {
  if (Button* button = node().Get<Button>()) {
    button->Pressed.Subscribe(*this, [this](Button&) { OnPress(true); });
    button->Released.Subscribe(*this, [this](Button&) { OnPress(false); });
    button->Clicked.Subscribe(*this, [this](Button&) { OnClick(); });
  }
}

bool CustomUIPlaySound::CanPlay() const {
  if (!enabled) return false;
  Button* button = node().Get<Button>();
  // A node without a button may still play; with one, the sound follows whether the button is
  // enabled.
  return !button || button->enabled();
}

void CustomUIPlaySound::Play() { SoundManager::PlaySound(sndName, 1, 1); }

void CustomUIPlaySound::OnClick() {
  if (CanPlay() && trigger == Trigger::OnClick) Play();
}

void CustomUIPlaySound::OnHover(bool isOver) {
  if (!CanPlay()) return;
  if (isOver) {
    if (_isOver) return;  // a second enter without a leave
    _isOver = true;
    if (trigger == Trigger::OnMouseOver) Play();
  } else {
    _isOver = false;
    if (trigger == Trigger::OnMouseOut) Play();
  }
}

void CustomUIPlaySound::OnPress(bool isPressed) {
  if (!CanPlay()) return;
  if (isPressed) {
    if (_isPressed) return;  // a second press without a release
    _isPressed = true;
    if (trigger == Trigger::OnPress) Play();
  } else {
    _isPressed = false;
    if (trigger == Trigger::OnRelease) Play();
  }
}

void CustomUIPlaySound::OnSelect(bool isSelected, bool controllerScheme) {
  if (isSelected && !controllerScheme) return;
  OnHover(isSelected);
}

}  // namespace gh
