// Keeps a button disabled until the tutorial has reached its task, and lets go of it for good once the first
// tutorial tasks are all done.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Button;

class TutorialButtonDisabler : public Component {
 public:
  Handle<Button> button;
  int enabledTask = 0;

  void Setup() override;
  void Step(float dt) override;
  bool finished() const { return finished_; }

 private:
  float updateTimer = 0;
  bool finished_ = false;  // let go of the button for good
};

}  // namespace gh
