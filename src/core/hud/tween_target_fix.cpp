/*
 * Sets the press scale of the object's button to 1.
 */
#include "core/hud/tween_target_fix.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace gh {

void TweenTargetFix::Setup() {
  if (Button* button = node().Get<Button>()) button->SetPressScale(1);
}

}  // namespace gh
