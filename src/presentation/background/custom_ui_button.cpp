/*
 * Passes each press and release both to the engine button and to the fast-tap rule, which may hand
 * the touch to the mining area. The press decides whether the coming click is ignored, and the
 * release reads that decision through OnClick.
 */
#include "presentation/background/custom_ui_button.h"

#include "core/coin_spawn_collider.h"
#include "core/game_vars.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "presentation/sound_manager.h"

namespace gh {

void CustomUIButton::OnPress(const PointerEvent& event) {
  Button::OnPress(event);
  OnPress(true, event.finger);
}

void CustomUIButton::OnRelease(const PointerEvent& event, bool inside, bool cancelled) {
  const bool wouldClick = pressed() && inside && !cancelled && enabled() && IsShown();
  OnPress(false, event.finger);
  // OnClick runs only if the release would count as a click; when it refuses, the base class is
  // told that the pointer was outside.
  Button::OnRelease(event, wouldClick && OnClick(), cancelled);
}

void CustomUIButton::OnPress(bool isDown, int finger) {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  PanelMainNeighbours& around = main->neighbours();
  if (around.PhoneOpen()) {
    _ignoreClick = false;
    return;
  }
  const bool fast = main->_timeIdleTimer < GameVars::MinTimeIgnoreFastTaps;
  if (fast && !around.PopupVisible() && !around.RandomEventVisible() && !around.OfflinePopupVisible())
    if (CoinSpawnCollider* area = CoinSpawnCollider::InstanceIfAny()) area->OnPress(isDown, finger);
  // Only a press sets the flag, so a release cannot change what its press decided.
  if (isDown) _ignoreClick = fast;
}

bool CustomUIButton::OnClick() {
  PanelMain* main = PanelMain::InstanceIfAny();
  if (_ignoreClick && main && main->neighbours().TutorialDone()) return false;
  SoundManager::PlaySound(SoundName::UIClickTap2, 1, 1);
  return true;
}

}  // namespace gh
