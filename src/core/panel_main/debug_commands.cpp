// The controller's developer commands: a day later, fast mode, fresh eras, the money timer, event items and pets
// locked or unlocked, and the jump to the top of the software ladder. None runs in normal play; the debug app and
// the Settings app's developer buttons reach them.
#include <algorithm>

#include "core/d.h"
#include "core/encrypted_settings.h"
#include "core/game_text.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "data/game_db.h"
#include "data/upgrade_entry.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "goals/video_mediation.h"
#include "platform/preferences.h"

namespace gh {

namespace {

// Event items carry their event's id as their level, always below -499; -700 stands for every event.
constexpr int kEveryEvent = -700;
bool IsEventItem(const UpgradeEntry& ue) { return ue.level < -499; }
// An eventID of -700 matches all levels from -500 down, while -505 matches level -505 alone. The
// range test applies in both cases, so an ordinary level such as 3 passed as eventID matches
// nothing.
bool OfEvent(const UpgradeEntry& ue, int eventID) {
  return IsEventItem(ue) && (eventID == kEveryEvent || ue.level == eventID);
}

// The result can be null, so the callers here test it before touching a switch.
GameVars* Vars() { return GameVars::InstanceIfAny(); }

void StatsOn() {
  if (GameVars* vars = Vars()) vars->DebugStats = true;
}

}  // namespace

// Clears the active flag together with the unlocked one, so a locked item cannot stay in use. The
// state changes before the save, and the menu is told last. Pass refresh as false when locking the
// whole table, as Debug_FreshEra does, to spare one menu notification per item.
void PanelMain::DebugLockItem(UpgradeEntry& ue, bool refresh) {
  RoomItemState& state = RoomItem(ue);
  state.isUnlocked = state.isActive = false;
  SettingsDBSaveUpgrade(ue);
  if (refresh) _neighbours->Notify("UpgradeEntry.UpdateMenuItems", ue.name);
}

// Leaves isActive as it was: the item becomes available but is not switched in.
void PanelMain::DebugUnlockItem(UpgradeEntry& ue) {
  RoomItem(ue).isUnlocked = true;
  SettingsDBSaveUpgrade(ue);
  _neighbours->Notify("UpgradeEntry.UpdateMenuItems", ue.name);
}

void PanelMain::DebugSpawnRandom() {
  if (!_neighbours->RandomEventVisible()) _neighbours->RandomEventShow();
}

// The clock is not reset here. FrameMoney adds to _DebugTimePassed while the mode is on, so
// switching off and on again continues from the time already counted.
void PanelMain::DebugFastModeToggle() {
  _DebugFastMode = !_DebugFastMode;
  StatsOn();
  if (Label* label = _LabelDebugTimer.get()) label->node().SetShown(_DebugFastMode);
}

void PanelMain::DebugReset() {
  StatsOn();
  _DebugDaysPassed = 1;
  DebugResetDayCounters();
  CalculatePassiveBTC();
  SettingsDBSaveAll();
  _lHBCurrent = 0;
}

// The day number goes up before the popup is built, so from day 1 the text reads "Start Day 2".
// With bAwardHb the daily count is set to its cap, as if the day's allowance had been collected;
// without it the count starts at 0.
void PanelMain::DebugNextDay(bool bAwardHb) {
  StatsOn();
  ++_DebugDaysPassed;
  DebugResetDayCounters();
  if (bAwardHb) {
    // The award is a flying coin with giveValue set, so the balance does not move here. LandCoin
    // credits the 27 when the flight ends, two seconds later.
    SpawnCoin(CoinSourceType::Debug, SpawnMode::spawnVeriduvi, 27, nullptr, 0, true, false);
    _lHBCurrent = _lHBCap;
  } else {
    _lHBCurrent = 0;
  }
  DailyCapResets();
  _neighbours->ShowPopup(
      {.style = "Phone", .title = "Next Day!", .text = Format("Start Day {0}", _DebugDaysPassed), .button2 = "OK!"});
}

void PanelMain::Debug_TestEmail() {
  _neighbours->Notify("EmailRewards.VideoProviders", "NetworkC");
  _neighbours->Notify("EmailRewards.SpawnEmail");
}

void PanelMain::DebugTestVideo() {
  D::LogD("Showing Ad: {0}", "NetworkD");
  VideoMediation* ads = VideoMediation::InstanceIfAny();
  if (!ads) return;
  // The video can outlast the controller, so the callback holds a handle and gives up when it is
  // empty. A result of 1 reports completion and 0 reports failure; other values show no popup,
  // though EventEnsureTime still runs.
  ads->ShowVideo(MyAdLocation::emailReward, MyVideoProviders::NetworkD, [self = Handle<PanelMain>(this)](int result) {
    if (!self) return;
    self->EventEnsureTime(50);
    if (result == 1)
      self->_neighbours->ShowPopup(
          {.style = "Phone", .title = "DEBUG", .text = "Video Reward Completed!", .button2 = "OK!"});
    else if (result == 0)
      self->_neighbours->ShowPopup(
          {.style = "Phone", .title = "DEBUG", .text = "Video Reward Failed!", .button2 = "OK"});
  });
}

void PanelMain::Debug_TimeMoney() {
  _debugTimeMoney = !_debugTimeMoney;
  D::LogD("Stopping Timer");
  // A new run number ends the measurement in progress: its sequence finds itself outdated.
  ++_debugTimeMoneyRun;
  if (_debugTimeMoney) StartSequence(Debug_TimeMoneyCR());
}

// Compares what the balance really gained with the passive income it should have gained. A gain of
// 1500 in 10 seconds is a speed of 150; against a target of 120 the accuracy is 120 / 150 * 100 =
// 80%. Whatever else moves _currentBTC in that time, such as taps, counts as money made, so leave
// the game alone while it runs.
Sequence PanelMain::Debug_TimeMoneyCR() {
  const uint64_t run = _debugTimeMoneyRun;
  _debugTimeMoney = true;
  D::LogD("Starting Timer - 10 Seconds");
  const float start = scene().time();
  const double startBalance = _currentBTC;
  co_await Seconds(10);
  // The command may have been switched off, or off and on again, during the wait. The flag catches
  // the first case and the run number the second, where the flag is true again but belongs to a
  // newer sequence.
  if (!_debugTimeMoney || run != _debugTimeMoneyRun) co_return;
  // The divisor is the scene time that really passed, not the nominal 10, so a late resume does
  // not inflate the speed.
  const double elapsed = scene().time() - start;
  const double made = _currentBTC - startBalance;
  const double speed = elapsed > 0 ? made / elapsed : 0;
  const double target = _biPassiveBTCAdjusted;
  // With no gain the speed is 0, and the accuracy is reported as 0 instead of dividing by it.
  const double accuracy = speed != 0 ? target / speed * 100 : 0;
  PopupRequest popup{
      .style = "Main",
      .title = "DEBUG",
      .text = "Money Timer Results:\n\n" +
              Format("Elapsed Time: {0:0.00} secs\nMoney Made: {1}\nSpeed: {2}/sec\nTarget: "
                     "{3}/sec\n\nAccuracy: {4:0.00}%",
                     elapsed, GHSize::Pretty(made), GHSize::Pretty(speed), GHSize::Pretty(target), accuracy),
      .button2 = "OK!"};
  // Answering the popup starts the next measurement, so the timer repeats until Debug_TimeMoney
  // switches it off. The run number keeps a popup left over from an earlier run from starting a
  // second loop.
  popup.callback = [self = Handle<PanelMain>(this), run](int, const std::string&) {
    if (self && self->_debugTimeMoney && run == self->_debugTimeMoneyRun)
      self->StartSequence(self->Debug_TimeMoneyCR());
  };
  _neighbours->ShowPopup(std::move(popup));
}

void PanelMain::Debug_ResetEventItems(int eventID) {
  for (UpgradeEntry& ue : _ControllerGameDB->_dbUpgrade) {
    if (!OfEvent(ue, eventID)) continue;
    // Cleared before the lock, because DebugLockItem saves the item and the save has to come after
    // the change. The unlocking commands below keep the same order.
    RoomItem(ue).eventItemAlerted = false;
    DebugLockItem(ue, true);
  }
}

void PanelMain::Debug_UnlockEventItems(int eventID) {
  for (UpgradeEntry& ue : _ControllerGameDB->_dbUpgrade) {
    if (!OfEvent(ue, eventID)) continue;
    RoomItem(ue).eventItemAlerted = false;
    DebugUnlockItem(ue);
  }
}

void PanelMain::Debug_UnlockAllItems() {
  for (UpgradeEntry& ue : _ControllerGameDB->_dbUpgrade) {
    RoomItem(ue).eventItemAlerted = false;
    DebugUnlockItem(ue);
  }
}

// Selects by slot alone, so a pet that belongs to an event is included. Passing true locks the
// pets and false unlocks them.
void PanelMain::Debug_UnlockAllPets(bool bLock) {
  for (UpgradeEntry& ue : _ControllerGameDB->_dbUpgrade) {
    if (ue.slot != UpgradeSlot::Pet) continue;
    RoomItem(ue).eventItemAlerted = false;
    if (bLock)
      DebugLockItem(ue, true);
    else
      DebugUnlockItem(ue);
  }
}

// Switches the unlocked items in one after another, 0.3 seconds apart, so 40 items take about 12
// seconds. The pop animation is shortened to 0.1 for the run, to fit within that interval, and set
// to 1 after the last item.
Sequence PanelMain::Debug_TestAllUnlockedItemsCR(bool bSkipEventItems, bool bSkipPets) {
  D::Log("Debug_TestAllUnlockedItemsCR Started bSkipEventItems={0}", bSkipEventItems);
  _neighbours->Notify("AppUpgrades.PopInOutDuration", "0.1");
  // The names first: the list may be rebuilt while the items are switched in.
  std::vector<std::string> names;
  for (const UpgradeEntry& ue : _ControllerGameDB->_dbUpgrade) {
    if (!RoomItem(ue).isUnlocked) continue;
    if ((bSkipEventItems && IsEventItem(ue)) || (bSkipPets && ue.slot == UpgradeSlot::Pet)) continue;
    names.push_back(ue.name);
  }
  for (const std::string& name : names) {
    D::Log("Debug_TestAllUnlockedItemsCR {0}", name);
    _neighbours->Notify("AppUpgrades.SwitchItem", name);
    co_await Seconds(0.3f);
  }
  _neighbours->Notify("AppUpgrades.PopInOutDuration", "1");
  D::Log("Debug_TestAllUnlockedItemsCR Ended");
}

void PanelMain::Debug_NewPlayerMode() {
  if (SaveStore* store = SaveStore::Current()) store->prefs().DeleteAll();
  MySettings::Save(SaveKeys::debugNewPlayerMode, true);
  MySettings::SaveToDisk();
  // Saving is disabled last: the flag has to reach the disk first, and from then on the running
  // session must not write its old values over the emptied preferences.
  MySettings::DisableSaving();
}

// Works in two stages. The first clears balances, statistics and items at once; the second waits
// for the popup's answer, deletes the task keys and the first-play mark, saves, and raises the
// quit event.
void PanelMain::Debug_FreshEra() {
  BuffPassiveDone();
  _neighbours->Notify("AppFreeStuff.Debug_ResetAllFreeStuff");
  _currentVeriduvi = 0;
  _currentBTC = 0;
  _StatTimeOnlinePlayed = _StatTimeOnlineThisEra = _StatTimeOnlineThisEraReinvest = 0;
  _encrypted->SettingSavePrefsEnc(SaveKeys::currentVeriduvi, int64_t{0});
  _StatBoxesOpen = 0;
  MySettings::Save(SaveKeys::statBoxOpens, _StatBoxesOpen);
  _StatMiningTapsAllTime = _StatMiningTapsThisSession = 0;
  _StatTasksCompleted = 0;
  MySettings::Save(SaveKeys::statTasksCompleted, _StatTasksCompleted);
  _biTapTaskValue = 0;
  for (UpgradeEntry& ue : _ControllerGameDB->_dbUpgrade) DebugLockItem(ue, false);
  SettingsBalanceSave();
  // Zeroed before ResetGame, since GetBonusModifier reads _StatReinvests: at 0 the reinvest share
  // drops out of income worked out from here on.
  _StatResets = _StatReinvests = 0;
  MySettings::Save(SaveKeys::statResetsWithBonus, 0);
  MySettings::Save(SaveKeys::statResets, 0);
  _neighbours->Notify("AchievementSystem.Debug_LockEverything");
  ResetGame(false);

  PopupRequest popup{.style = "Main",
                     .title = "RESTART APP",
                     .text = "Hit close to save changes and close app.\n\nAchievement syncing will be disabled.",
                     .button2 = "CLOSE"};
  popup.callback = [self = Handle<PanelMain>(this)](int, const std::string&) {
    if (!self) return;
    // Cleared a second time because ResetGame, or play while the popup stood open, may have
    // changed the counters since.
    self->_StatResets = self->_StatReinvests = 0;
    MySettings::Save(SaveKeys::statResetsWithBonus, 0);
    MySettings::Save(SaveKeys::statResets, 0);
    MySettings::Delete(SaveKeys::firstPlay);
    MySettings::Save(SaveKeys::syncAchievementDisabled, true);
    D::Log("Deleteing Tasks");
    for (SaveKeys key : {SaveKeys::highestTaskCompleted, SaveKeys::taskStageCompleted, SaveKeys::taskGenType,
                         SaveKeys::taskGenGoalItem, SaveKeys::taskGenGoalTotal, SaveKeys::taskGenGoalTotalBig,
                         SaveKeys::taskGenGoalVersion, SaveKeys::taskGenGoalCoinTotal, SaveKeys::taskGenGoalReward,
                         SaveKeys::taskGenGoalRewardType})
      MySettings::Delete(key, GameEra::none);
    // The deletions must be on disk before the quit event is raised, as the app may close in
    // response.
    MySettings::SaveToDisk();
    if (GameText* text = GameText::InstanceIfAny()) text->OnQuitGame.Raise();
  };
  popup.paysOnClose = true;
  _neighbours->ShowPopup(std::move(popup));
}

// Moves to the next-to-last entry of the version table, index 28 in a ladder of 30, and returns
// whether it moved. A version of 25.0 or above is refused.
bool PanelMain::Debug_Jump246() {
  if (_softwareVersion.Version >= 25.0f) {
    _neighbours->ShowPopup({.style = "Main",
                            .title = "DEBUG",
                            .text = "Can't downgrade from 25.0, please Reinvest first",
                            .button2 = "OK!"});
    return false;
  }
  const auto& ladder = _ControllerGameDB->_dbVersions;
  // The size is unsigned: with fewer than two entries, size() - 2 would wrap round to a huge
  // index.
  if (ladder.size() < 2) return false;
  if (_neighbours->PhoneOpen()) _neighbours->Notify("SmartPhone.Click_Home");
  _softwareVersion = ladder[ladder.size() - 2];
  MySettings::Save(SaveKeys::softwareVersion, _softwareVersion.id);
  // The new version must be in place by now, because Software_SetTapValue rebuilds the tap value
  // from it.
  CalculatePassiveBTC();
  Software_SetTapValue();
  GameVars* vars = Vars();
  // The earlier setting is kept and put back, so a fast-upgrade switch that was already on stays
  // on after the unlock check.
  const bool wasFast = vars && vars->DebugFastUpgrade;
  if (vars) vars->DebugFastUpgrade = true;
  _neighbours->Notify("AppUpgrades.CheckNewUnlocks");
  if (vars) vars->DebugFastUpgrade = wasFast;
  return true;
}

void PanelMain::SpawnPopupTest() {
  _neighbours->ShowPopup({.style = "Main", .title = "test", .text = "break stuff", .button2 = "OK!"});
}

void PanelMain::Click_Bedroom() { D::Log("Click Bedroom"); }

}  // namespace gh
