#include "core/game_vars.h"

namespace gh {

const GameVars& GameVars::Switches() {
  static const GameVars kAllOff;
  const GameVars* vars = InstanceIfAny();
  return vars ? *vars : kAllOff;
}

}  // namespace gh
