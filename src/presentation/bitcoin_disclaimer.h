// The full-screen notice that opens every run: once the player has given consent it types, in the device's
// language, that the game's bitcoins are not real, fades away and hands over to the start of play. While it shows the
// controller's main loop sleeps. A returning player may tap it away; a new player reads it to the end.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/scene/handle.h"
#include "presentation/popup/popup_neighbours.h"

namespace gh {

class Label;
class Panel;

class BitcoinDisclaimer : public Singleton<BitcoinDisclaimer>, public HasPopupNeighbours {
 public:
  // The notice for a system language such as "de" or "pt-BR"; English for any language without its own.
  static std::string_view TextFor(std::string_view language);

  Handle<Panel> panel;
  Handle<Label> label;

  void OnClick();
  bool isAnimatingText() const { return _bAnimatingText; }
  const std::string& text() const { return pText; }

  void OnShown() override;

 private:
  void Close(bool bNow);
  void OnDone();
  Sequence ActivateCR();
  Sequence AnimateTextCR();

  std::string pText;
  bool _bAnimatingText = false;
  bool _isClosing = false;
  bool _debug = false;
  bool _activated = false;
};

}  // namespace gh
