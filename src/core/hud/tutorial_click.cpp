/*
 * Connects the click of the button on the same object to DoneEvent; an unset DoneEvent is skipped.
 */
#include "core/hud/tutorial_click.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace gh {

void TutorialClick::Setup() {
  if (Button* button = node().Get<Button>()) button->OnClick(*this, &TutorialClick::OnClick);
}

void TutorialClick::OnClick() {
  if (DoneEvent) DoneEvent();
}

}  // namespace gh
