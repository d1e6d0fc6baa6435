// The game's button: it clicks with the game's tap sound, and on the play screen a press that follows the last
// touch too quickly is a mining tap that landed on a button, so it goes to the mining area and its click is dropped.
#pragma once

#include "engine/ui/button.h"

namespace gh {

class CustomUIButton : public Button {
 public:
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event, bool inside, bool cancelled) override;
  // The rules of a press (down or up) and of a click; OnClick returns whether the click goes on to the handlers.
  void OnPress(bool isDown, int finger = 0);
  bool OnClick();

  bool _ignoreClick = false;
};

}  // namespace gh
