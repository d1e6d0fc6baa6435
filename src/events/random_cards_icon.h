// The cards icon that offers a card event: when one is due it pops into the HUD's column of reward icons and bobs
// there until the player taps it, which opens the card popup (RandomEvent). It never times out, and while it is up no
// second event is offered. SwipeCard lets the player pick one of the popup's cards by swiping it upwards.
#pragma once

#include <memory>

#include "core/game_text.h"
#include "core/singleton.h"
#include "engine/scene/handle.h"

namespace gh {

class Button;

class RandomCardsIcon : public Singleton<RandomCardsIcon> {
 public:
  enum class ThisState : int { none = 0, visible = 1, open = 2 };
  static constexpr float kRetrySeconds = 5;
  static constexpr float kColumnX = -175;  // the reward-icon column's x, where the icon glides to

  static bool IsVisible();
  // Shows or hides the icon with the drone box; hiding works whatever the state, showing only while it is up.
  static void SetVisible(bool visible);

  // Set by the screen: the icon in the column, its bobbing holder, its tap collider and its hint.
  Handle<Node> icon, _goParent, Label;
  Handle<Button> collider;

  ThisState state() const { return _state; }
  float _fSpawnTime = 0;  // game time of the next try to show; 0 when none waits

  void Setup() override;
  void Start() override;
  void Step(float dt) override;

  void SpawnIcon();
  // The press on the icon (going down opens the cards).
  void OnPress(bool isDown);

 private:
  float Now() const;
  ThisState _state = ThisState::none;
  GameText::IconSlot _iconSlotEntry;
};

// On each of the popup's cards: a drag that rises far enough picks the card, once per drag.
class SwipeCard : public Component {
 public:
  // 100 pixels of the art's resolution, at its 2 pixels a unit.
  static constexpr float kSwipeUnits = 50;

  void OnShown() override;
  void OnDragStart();
  // The finger moved by this much, in interface units, y up.
  void OnDrag(Vec2 delta);
  void OnSwipe();

  float yPos = 0;  // how far the drag has risen since it started
  bool _bCheckSwipe = true;
};

}  // namespace gh
