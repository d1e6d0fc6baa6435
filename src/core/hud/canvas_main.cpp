/*
 * Writes three balances into labels, skipping a label that isn't set. Coins and income get a unit
 * from GHSize::Pretty, while the third is a plain whole number.
 */
#include "core/hud/canvas_main.h"

#include <string>

#include "core/gh_size.h"
#include "engine/ui/label.h"

namespace gh {

void CanvasMain::UpdateDisplayBTC(double d) {
  // Fixed decimals keep trailing zeros: 1500 reads 1.500 Kb.
  if (Label* label = _TextBalanceMain.get()) label->SetText(GHSize::Pretty(d, "{0:0.000}"));
}

void CanvasMain::UpdateDisplaySpeed(double d) {
  if (Label* label = _TextSpeed.get()) label->SetText(GHSize::Pretty(d, "{0:0.##}") + " / second");
}

void CanvasMain::UpdateDisplayHb(int64_t l) {
  if (Label* label = _TextBalanceHb.get()) label->SetText(std::to_string(l));
}

}  // namespace gh
