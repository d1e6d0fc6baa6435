// A second way to show the balances: three plain labels for the coins, the income and the Deraravuv. The play screen
// shows its own counters, so nothing feeds this one; a screen that wants plain text counters can.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Label;
class PanelMain;

class CanvasMain : public Component {
 public:
  Handle<Label> _TextBalanceMain, _TextSpeed, _TextBalanceHb;
  Handle<PanelMain> _PanelMain;

  void UpdateDisplayBTC(double d);
  void UpdateDisplaySpeed(double d);
  void UpdateDisplayHb(int64_t l);
};

}  // namespace gh
