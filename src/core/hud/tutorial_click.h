// Marks the object that a forced tutorial click waits for: a click on it runs DoneEvent.
#pragma once
#include <functional>

#include "engine/scene/component.h"

namespace gh {

class TutorialClick : public Component {
 public:
  std::function<void()> DoneEvent;

  // Hooks the click of the button on the same object, if there is one.
  void Setup() override;
  void OnClick();
};

}  // namespace gh
