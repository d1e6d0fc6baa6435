/*
 * Keeps two facts apart: active, whether the offer wants the icon, and hideActive, whether an
 * event suppresses it. SetVisible records the wish and draws it only when nothing suppresses it,
 * so VisibleForEvent can restore the right state afterwards.
 */
#include "core/hud/bundle_icon.h"

#include "core/d.h"
#include "core/game_text.h"
#include "core/quorvel.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace gh {

// Taps closer together than this are fast mining, not a press on the icon.
static constexpr float kMinTimeIgnoreFastTaps = 0.25f;

void BundleIcon::UpdateTime(TimeSpan ts) {
  if (Label* label = _LabelCountdown.get()) label->SetText(Quorvel::TimeSpanStringHoursMinutes(ts));
}

void BundleIcon::SpawnIcon() {
  SetVisible(true);
  if (GameText* text = GameText::InstanceIfAny()) text->PlaySound("newMail");
}

void BundleIcon::SetVisible(bool visible) {
  active = visible;
  // The wish is already stored, so an offer that ends during an event stays hidden when the event
  // is over.
  if (hideActive) return;
  if (Sprite* sprite = hand.get()) sprite->SetAlpha(visible ? 1.f : 0.f);
  if (Node* parent = _goParent.get()) parent->SetShown(visible);
}

void BundleIcon::VisibleForEvent(bool state) {
  hideActive = !state;
  if (!state) {
    if (Node* parent = _goParent.get()) parent->SetShown(false);
    if (Sprite* sprite = hand.get()) sprite->SetAlpha(0);
  }
  SetVisible(active);
}

void BundleIcon::OnPress(bool isDown) {
  GameText* text = GameText::InstanceIfAny();
  // Without a GameText the idle time counts as endless and the press is accepted.
  float idle = text ? text->State().secondsSinceLastTouch : 1e9f;
  if (isDown && idle > kMinTimeIgnoreFastTaps) D::Log("BUNDLE PANEL OPENED");
}

}  // namespace gh
