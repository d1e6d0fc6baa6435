// The game after a cloud restore: the save store holds the restored values, and every part of the game that keeps
// some of them in memory reads them again, as after an era change that saves nothing of the old state.
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "data/game_db.h"
#include "economy/eras/era_manager.h"

namespace gh {

void PanelMain::OnCloudRestored() {
  MySettings::CloudRestoreTimerReset();
  BuffPassiveDone();
  // The restored era, as a cloud load: nothing of the old game is saved over the restored values.
  if (EraManager* eras = EraManager::InstanceIfAny()) {
    eras->ReloadEra(false, true);
  } else {
    OnEraPreChange(true);
    if (SaveStore* store = SaveStore::Current()) {
      int era = MySettings::Load(SaveKeys::EraCurrent, int(GameEra::Modern));
      store->currentEra = era < int(GameEra::Modern) || era > int(GameEra::Fantasy) ? GameEra::Modern : GameEra(era);
    }
    OnEraChanged();
  }
  _neighbours->Notify("Avatar.ReloadAvatar");
  DailyCapInit();
  if (_isFirstSession) _neighbours->Notify("AppNotifications.OnFirstSessionRestoredCloud");
  _neighbours->Notify("WelcomeBundleManager.Init");
  ReimbursePermOfflineIAP();
}

}  // namespace gh
