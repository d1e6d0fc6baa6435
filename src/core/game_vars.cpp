/*
 * Fills the developer switches of GameVars from the configuration through a table pairing a
 * setting with its member, and lends them out read-only. LoadSwitches has to come before Start,
 * which reads DebugMenu.
 */
#include "core/game_vars.h"

#include "core/developer_settings.h"
#include "presentation/apps/app_debug.h"

namespace gh {

namespace {

struct SwitchSetting {
  const Setting<bool>& setting;
  bool GameVars::*member;
};

// A switch without a row here keeps its default when the configuration is loaded.
const SwitchSetting kSwitches[] = {
    {kDebugMode, &GameVars::DebugMode},
    {kDebugAllFree, &GameVars::DebugAllFree},
    {kDebugNoSpawns, &GameVars::DebugNoSpawns},
    {kDebugFastUpgrade, &GameVars::DebugFastUpgrade},
    {kDebugFastTasks, &GameVars::DebugFastTasks},
    {kDebugStats, &GameVars::DebugStats},
    {kDebugMenu, &GameVars::DebugMenu},
    {kDebugSimulateAdIssues, &GameVars::DebugSimulateAdIssues},
    {kDebugEditorMode, &GameVars::DebugEditorMode},
    {kDebugNoInternet, &GameVars::DebugNoInternet},
    {kDebugFingerDown, &GameVars::DebugFingerDown},
};

}  // namespace

const GameVars& GameVars::Switches() {
  static const GameVars kAllOff;
  // Without an instance callers get the static all-off set, so they need no null check.
  const GameVars* vars = InstanceIfAny();
  return vars ? *vars : kAllOff;
}

void GameVars::LoadSwitches(const Config& config) {
  for (const SwitchSetting& entry : kSwitches) this->*entry.member = config.Get(entry.setting);
  // Must follow the loop, which sets DebugMenu; with the menu off the editor stays off too.
  DebugMenuEditor = DebugMenu && config.Get(kDevelopmentEditor);
}

void GameVars::Start() {
  if (!DebugMenu) return;
  if (AppDebug* app = AppDebug::InstanceIfAny()) app->Click_ToggleFPS();
}

}  // namespace gh
