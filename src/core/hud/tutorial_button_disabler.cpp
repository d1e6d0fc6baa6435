#include "core/hud/tutorial_button_disabler.h"

#include "core/game_text.h"
#include "engine/ui/button.h"

namespace gh {

void TutorialButtonDisabler::Setup() {
  updateTimer = 10;  // the first frame looks at once
  EnableSteps();
}

void TutorialButtonDisabler::Step(float dt) {
  if (finished_) return;
  updateTimer += dt;
  if (updateTimer <= 0.1f) return;
  updateTimer = 0;
  GameText* text = GameText::InstanceIfAny();
  int highest = text ? text->State().highestTaskCompleted : PlayScreenState{}.highestTaskCompleted;
  Button* target = button.get();
  if (target) target->SetEnabled(highest >= enabledTask);
  // Past the first tutorial tasks the button stays enabled and needs no more watching.
  if (highest > 2) {
    if (target) target->SetEnabled(true);
    finished_ = true;
  }
}

}  // namespace gh
