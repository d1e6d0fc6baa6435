/*
 * Puts a due card event into the reward-icon column and opens the card popup when the player taps
 * it. SpawnIcon either shows the icon or, when the main panel refuses, sets _fSpawnTime so that
 * Step tries again. The tap in OnPress gives the column slot back, returns the state to none and
 * calls RandomEvent::ShowReal. The swipe half adds up a drag and passes the card's button to
 * RandomEvent::Click_Card.
 */
#include "events/random_cards_icon.h"

#include "core/d.h"
#include "core/game_text.h"
#include "core/game_vars.h"
#include "core/hud/tutorial_helpers.h"
#include "core/panel_main.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "events/random_event.h"
#include "presentation/sound_manager.h"

namespace gh {

bool RandomCardsIcon::IsVisible() {
  const RandomCardsIcon* self = InstanceIfAny();
  return self && self->_state == ThisState::visible;
}

void RandomCardsIcon::SetVisible(bool visible) {
  RandomCardsIcon* self = InstanceIfAny();
  if (!self || (visible && self->_state == ThisState::none)) return;
  if (Button* button = self->collider.get()) button->SetEnabled(visible);
  if (Node* parent = self->_goParent.get()) parent->SetShown(visible);
}

void RandomCardsIcon::Setup() {
  Singleton::Setup();
  EnableSteps();
}

void RandomCardsIcon::Start() {
  if (Button* button = collider.get()) button->SetEnabled(false);
  if (Node* parent = _goParent.get()) parent->SetShown(false);
}

float RandomCardsIcon::Now() const { return float(scene().time()); }

void RandomCardsIcon::Step(float) {
  // Zero means that no try waits, so it is tested first; otherwise the time comparison alone would
  // spawn the icon at once.
  if (_state == ThisState::none && _fSpawnTime != 0 && Now() > _fSpawnTime) SpawnIcon();
}

void RandomCardsIcon::SpawnIcon() {
  if (_state == ThisState::visible) {
    D::LogD("RandomEvent - skipping - icon already visible");
    return;
  }
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main || !main->GeneralSpawnItemCheck(false)) {
    D::LogD("RandomEvent - skipping - GeneralSpawnItemCheck = false");
    // A refusal at time 120 makes Step try again on its first frame after 125.
    _fSpawnTime = Now() + kRetrySeconds;
    return;
  }
  if (Node* hint = Label.get()) TutorialHelpers::LabelDisablerCheck(SaveKeys::tutorialCardPlayText, *hint);
  _fSpawnTime = 0;
  if (Button* button = collider.get()) button->SetEnabled(true);
  _state = ThisState::visible;
  Node* parent = _goParent.get();
  if (parent) {
    // The bob from an earlier showing loops without end, and its MoveBy starts from wherever the
    // holder stands. Stopping it and going back to zero keeps the holder from drifting.
    scene().tweens().KillTarget(*parent);
    parent->SetPosition({0, 0});
    parent->SetShown(true);
  }
  SoundManager::PlaySound(SoundName::newMail);
  Node* go = icon.get();
  if (!go) return;
  scene().tweens().KillTarget(*go);
  go->SetPosition(main->_CoinSpawnPoint);
  go->SetScale(0.f);
  GameText* column = GameText::InstanceIfAny();
  if (!column) return;
  _iconSlotEntry = column->IconSlotFindOpen(GameText::IconSlotType::cards, *go);
  Tween(*go).Move({kColumnX, _iconSlotEntry->yPos}, 0.5f).Ease(Ease::OutSine);
  Tween(*go).Scale(1, 0.5f).Ease(Ease::OutSine);
  // The delay matches the half-second glide, so the bobbing starts as the icon reaches its slot.
  if (parent) Tween(*parent).MoveBy({0, 20}, 0.5f).Ease(Ease::OutSine).Delay(0.5f).Loops(-1, LoopType::Yoyo);
}

void RandomCardsIcon::OnPress(bool isDown) {
  if (!isDown || _state != ThisState::visible) return;
  PanelMain* main = PanelMain::InstanceIfAny();
  // A tap in the middle of fast mining is meant for the coins.
  if (!main || main->_timeIdleTimer <= GameVars::MinTimeIgnoreFastTaps) return;
  // The slot must go back to the column before the entry is reset, as the entry is what identifies
  // it.
  if (GameText* column = GameText::InstanceIfAny(); column && _iconSlotEntry) column->IconSlotDone(_iconSlotEntry);
  _iconSlotEntry.reset();
  SetVisible(false);
  _state = ThisState::none;
  _fSpawnTime = 0;
  if (RandomEvent* event = RandomEvent::InstanceIfAny()) event->ShowReal();
  TutorialHelpers::LabelDisablerIncrement(SaveKeys::tutorialCardPlayText);
  if (Node* parent = _goParent.get()) scene().tweens().KillTarget(*parent);
  if (Node* go = icon.get()) scene().tweens().KillTarget(*go);
}

// ---- The swipe ----

void SwipeCard::OnShown() {
  _bCheckSwipe = true;
  yPos = 0;
}

void SwipeCard::OnDragStart() {
  yPos = 0;
  _bCheckSwipe = true;
}

void SwipeCard::OnDrag(Vec2 delta) {
  if (!_bCheckSwipe) return;
  // Downward moves count against the rise: 30, -10 and 35 add up to 55, which passes the 50 units.
  yPos += delta.y;
  if (yPos > kSwipeUnits) {
    // Cleared before the pick, so further movement in the same drag can't pick again.
    _bCheckSwipe = false;
    OnSwipe();
  }
}

void SwipeCard::OnSwipe() {
  RandomEvent* event = RandomEvent::InstanceIfAny();
  Button* card = node().Get<Button>();
  if (event && card) event->Click_Card(*card);
}

}  // namespace gh
