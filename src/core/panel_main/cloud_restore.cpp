// The game after a cloud restore: the save store holds the restored values, and every part of the game that keeps
// some of them in memory reads them again, as after an era change that saves nothing of the old state.
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "data/game_db.h"

namespace gh {

void PanelMain::OnCloudRestored() {
  MySettings::CloudRestoreTimerReset();
  BuffPassiveDone();
  // The restored era, read as at start-up; nothing of the old game is saved over the restored values.
  OnEraPreChange(true);
  if (SaveStore* store = SaveStore::Current()) {
    int era = MySettings::Load(SaveKeys::EraCurrent, int(GameEra::Modern));
    if (era < int(GameEra::Modern) || era > int(GameEra::Fantasy)) era = int(GameEra::Modern);
    store->currentEra = GameEra(era);
  }
  OnEraChanged();
  _neighbours->Notify("Avatar.ReloadAvatar");
  DailyCapInit();
  if (_isFirstSession) _neighbours->Notify("AppNotifications.OnFirstSessionRestoredCloud");
  _neighbours->Notify("WelcomeBundleManager.Init");
  ReimbursePermOfflineIAP();
}

}  // namespace gh
