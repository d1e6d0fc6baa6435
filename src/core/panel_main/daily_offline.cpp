// Time outside the game clock: the daily cap on Deraravuv from boxes and the counters that start afresh each day,
// offline earnings (for time closed, paused, or spent in another era), pause, resume and quit, and the up-time that
// server time is reckoned from. Server time comes from the game server; while it has not answered, these rules wait.
#include <algorithm>
#include <cmath>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/time_span.h"
#include "data/game_db.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace gh {

namespace {

// Dates are kept as UTC ticks with the kind in the top bits, as every saved date is.
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
// The kind bit makes a saved date nonzero whatever its ticks, which lets GetTimePassedSeconds take
// 0 to mean that no date was saved.
int64_t DateToSaved(DateTime date) { return int64_t((uint64_t(date.Ticks()) & kTicksMask) | (1ull << 62)); }
// Drops the kind bits, so that two dates can be subtracted as plain ticks.
DateTime SavedToDate(int64_t saved) { return DateTime::FromTicks(int64_t(uint64_t(saved) & kTicksMask)); }

constexpr Color kCapGreen = Color::Rgb(0x00ff00);

}  // namespace

// Picks up the saved day. A value of -1 means none was saved, and if either is missing a new day
// starts; otherwise the cap check decides whether the saved day is over.
void PanelMain::DailyCapInit() {
  _lHBCurrent = MySettings::Load(SaveKeys::hbToday, int64_t{-1});
  _lSecondsToMidnight = MySettings::Load(SaveKeys::hbMidnight, int64_t{-1});
  SpinDaily(MySettings::Load(SaveKeys::dailySpin, true));
  if (_lHBCurrent < 0 || _lSecondsToMidnight < 0)
    DailyCapResets();
  else
    VeriduviCapCheck();
}

void PanelMain::DailyCapResets() {
  SpinDaily(true);
  DebugResetDayCounters();
  _lHBCurrent = 0;
  MySettings::Save(SaveKeys::hbToday, _lHBCurrent);
  // The local clock is read once, here: the day lasts until the next local midnight, counted in server seconds.
  const DateTime local = _neighbours->LocalNow();
  const int64_t intoDay = local.Ticks() % TimeSpan::TicksPerDay;
  // At 21:30 local time 2.5 hours remain, which gives 9000 seconds.
  _lSecondsToMidnight = (TimeSpan::TicksPerDay - intoDay) / TimeSpan::TicksPerSecond;
  MySettings::Save(SaveKeys::hbMidnight, _lSecondsToMidnight);
  // Cleared first and set again only if the server has not answered; OnServerTimeAvailable then
  // writes the missing start date of the day.
  _bResetHBDailyCaps = false;
  if (std::optional<DateTime> server = _neighbours->ServerTime())
    MySettings::Save(SaveKeys::hbServerDate, DateToSaved(*server));
  else
    _bResetHBDailyCaps = true;
  for (SaveKeys key :
       {SaveKeys::premiumVideoCount, SaveKeys::emailVideoCount, SaveKeys::emailAdCount, SaveKeys::emailBannerCount})
    MySettings::Save(key, 0);
  MySettings::Save(SaveKeys::emailPushPrompt, false);
  MySettings::Save(SaveKeys::emailInvitePrompt, false);
  _neighbours->Notify("DailyCounters.Reset");
  _neighbours->Notify("AppRater.ResetTodayPrompt");
}

void PanelMain::DebugResetDayCounters() {
  _BoxClicks = 0;
  _DebugTimePassed = 0;
  _DebugBoxClicksForRandom = 0;
  _DebugTimeSinceLastRandom = 0;
  _DebugAwardOfflineCounter = 0;
  _DebugTimeOffline = 0;
}

// With 9000 seconds saved at the reset, 7200 passed leave 1800. At exactly 9000 the old day still
// holds, and at 9001 a new one starts. Without server time the day is left as it is.
void PanelMain::VeriduviCapCheck() {
  if (!_neighbours->ServerTime()) return;
  const int64_t passed = GetTimePassedSeconds(true, GameEra::none);
  _lHBTimeLeft = _lSecondsToMidnight - passed;
  if (_lSecondsToMidnight < passed) DailyCapResets();
}

// Seconds of server time since the day's start or since the last saved play time. It returns 0
// while the server has not answered, and GameEra::none stands for the era being played.
int64_t PanelMain::GetTimePassedSeconds(bool bHBCapTimes, GameEra era) {
  std::optional<DateTime> server = _neighbours->ServerTime();
  if (!server) return 0;
  const GameEra current = SaveStore::Current() ? SaveStore::Current()->currentEra : GameEra::none;
  if (era == GameEra::none) era = current;
  const SaveKeys key = bHBCapTimes ? SaveKeys::hbServerDate : SaveKeys::lastServerDate;
  int64_t saved = MySettings::Load(key, int64_t{0}, era);
  // With no date saved, the count starts now and the result is 0. The date is stored only for the
  // current era, since the Save call names no other.
  if (saved == 0) {
    D::LogW(bHBCapTimes ? "GetTimePassedSeconds Error: hbServerDate=0 Resetting to={0}"
                        : "GetTimePassedSeconds Error: lastServerDate=0 Resetting to={0}",
            server->Ticks());
    saved = DateToSaved(*server);
    if (era == current) MySettings::Save(key, saved);
  }
  // Part seconds are dropped. The result is negative when the server time lies before the saved
  // date, so callers must allow for that.
  return (server->Ticks() - SavedToDate(saved).Ticks()) / TimeSpan::TicksPerSecond;
}

// Counts what was unboxed but does not limit it: 3 added to 24 of 25 shows 27/25. From the cap on,
// each call prompts for the Veriduvi doubler first, and for the coin doublers once that is owned.
void PanelMain::VeriduviCapAdd(int64_t hbAdd) {
  _lHBCurrent += hbAdd;
  _StatUnboxedHbAllTime += hbAdd;
  MySettings::Save(SaveKeys::hbToday, _lHBCurrent);
  MySettings::Save(SaveKeys::statUnboxedHbAllTime, _StatUnboxedHbAllTime);
  OnFinished_LabelMinedHb();
  if (_LabelTopStatus) {
    TextStyle style = _LabelTopStatus->style();
    style.size = 36;
    _LabelTopStatus->SetStyle(style);
    _LabelTopStatus->SetColour(kCapGreen);
    _LabelTopStatus->SetText(Format("Today's Unboxed\nDeraravuv: {0}/{1}", _lHBCurrent, _lHBCap));
    TopStatusFade();
  }
  if (_DebugFastMode && _lHBCurrent >= _lHBCap)
    _neighbours->ShowPopup(
        {.style = "Main", .title = "DEBUG", .text = "Hit Hb Cap For Today\n\nCheck Stats for Time", .button2 = "OK!"});
  if (_lHBCurrent >= _lHBCap) {
    if (!_IAPHbDoubler)
      _neighbours->Notify("PanelMain.UpsellVeriduviDoublerPrompt");
    else if (!_IAPCoinDoubler || !_IAPCoinDoubler2)
      _neighbours->Notify("PanelMain.UpsellCoinDoublerPrompt");
  }
}

void PanelMain::SpinDaily(bool enable) {
  // In the Modern era the spin needs a finished tutorial and either some passive income or an
  // earlier reset. The outcome is saved, not the request.
  if (CurrentEra() == GameEra::Modern && !((_biPassiveBTCBase != 0 || _StatResets != 0) && _neighbours->TutorialDone()))
    enable = false;
  _SpinDailyEnabled = enable;
  _neighbours->Notify("PanelMain.BadgeSetStatus");
  MySettings::Save(SaveKeys::dailySpin, enable);
}

void PanelMain::OnServerTimeAvailable(DateTime dtServer) {
  D::LogD("OnServerTimeAvailable - Saving Server Date: {0}", dtServer.Ticks());
  // Covers a start at which the server had not answered: the award was left open then and is made
  // up now.
  if (!_hasOfflineBeenAwarded) OfflineAward(false, false, "OnServerTimeAvailable", 0);
  if (_bResetHBDailyCaps) {
    MySettings::Save(SaveKeys::hbServerDate, DateToSaved(dtServer));
    _bResetHBDailyCaps = false;
  }
}

void PanelMain::SaveOfflinePauseTimers() {
  // Until the award is made, the saved date marks the start of the unpaid time; overwriting it
  // would lose those earnings.
  if (!_hasOfflineBeenAwarded) {
    D::LogD("SaveOfflinePauseTimers Skipping Until Offline Awarded!");
    return;
  }
  if (std::optional<DateTime> server = _neighbours->ServerTime())
    MySettings::Save(SaveKeys::lastServerDate, DateToSaved(*server));
  _neighbours->Notify("AppNotifications.ResetLocalNotifications");
}

// Works out the earnings for the time away and either offers them in a popup or credits them at
// once. Calls before the startup call are dropped. Without server time the award stays open, and
// OnServerTimeAvailable tries again.
void PanelMain::OfflineAward(bool bCalledFromStartup, bool bDebug, const std::string& caller, int64_t secondsOverride) {
  if (bCalledFromStartup) {
    _hasOfflineBeenCalledFromStartup = true;
  } else if (!_hasOfflineBeenCalledFromStartup) {
    D::LogD("OfflineAward() Skipping because startup call hasn't happened yet");
    return;
  }
  D::LogD("OfflineAward() bCalledFromStartup {0} Debug {1} Caller {2}", bCalledFromStartup, bDebug, caller);
  if (_neighbours->ServerTime()) {
    const int64_t seconds = secondsOverride > 0 ? secondsOverride : GetTimePassedSeconds(false, GameEra::none);
    D::LogD("OfflineAward Time: {0}", seconds);
    // No time has passed, or the server time lies before the saved date: nothing is paid, but the
    // award counts as made so that dates may be saved again.
    if (seconds <= 0) {
      _hasOfflineBeenAwarded = true;
      SaveOfflinePauseTimers();
    } else {
      const double amount = GHSize::RoundTo3DigitValue(OfflineCalculateTotal(seconds, false));
      if (!_hasOfflineBeenAwarded) {
        _hasOfflineBeenAwarded = true;
        SaveOfflinePauseTimers();
      }
      // Shorter absences skip the popup, and their amount goes straight to the balance below.
      if (amount > 0 && float(seconds) >= GameVars::OfflineMinimumSecondsShow) {
        _neighbours->Notify("NewsTicker.WelcomeBack");
        if (bCalledFromStartup) {
          if (!bDebug && _neighbours->PhoneOpen()) _neighbours->ClosePhone();
          _neighbours->CheckNextTask();
        }
        // Until the player collects it, the amount counts in the saved balance: the reference time has moved on.
        _offlineUncollected += amount;
        // Shows all that is still uncollected: 500 left from before and 200 now are offered as
        // 700.
        _neighbours->OfflinePopupShow(_offlineUncollected, seconds);
        if (bDebug) DebugOfflineShowTotals();
        // Returns here because a startup call has already asked for the next task above; going on
        // would ask twice.
        return;
      }
      if (amount > 0) {
        _currentBTC += amount;
        UpdateBTCDisplay();
      }
    }
  }
  if (bCalledFromStartup) _neighbours->CheckNextTask();
}

// Held at zero, so that collecting more than was noted cannot lower the saved balance.
void PanelMain::OfflineCollected(double amount) { _offlineUncollected = std::max(0.0, _offlineUncollected - amount); }

// Investments earn half their value while away, up to the time limit. Four of value 10 over 3600
// seconds give 10 * 4 * 3600 * 0.5 = 72000, and a bonus of 2 doubles that. A bonus of 1 or less
// changes nothing.
double PanelMain::OfflineCalculateTotal(int64_t pausedSecs, bool) {
  const double secs = std::min(double(pausedSecs), GameVars::OfflineEarningMaxSecs);
  double total = 0;
  for (const InvestmentEntry& ie : _ControllerGameDB->_dbInvestments)
    if (ie.qty > 0) total += ie.value * ie.qty * secs * 0.5;
  const double bonus = GetBonusModifier(false);
  if (bonus > 1) total *= bonus;
  _debug_OfflinePausedSecs = pausedSecs;
  _debug_OfflineHighestAwardSecs = _debug_OfflineHighestSecs = secs;
  return total;
}

// Returns the offline income per second and sets both shares of the bonus. With half = 20, full =
// 40 and a bonus of 3 it returns 60, with 40 as the offline share and 80 as the share at full
// rate. Both shares are 0 when the bonus is 1 or less.
double PanelMain::OfflinePerSecondMax(double& bfOfflineBonus, double& bfInvestBonus) {
  double half = 0, full = 0;
  for (const InvestmentEntry& ie : _ControllerGameDB->_dbInvestments) {
    if (ie.qty <= 0) continue;
    half += ie.value * ie.qty * 0.5;
    full += ie.value * ie.qty;
  }
  bfOfflineBonus = bfInvestBonus = 0;
  const double b = GetBonusModifier(true);
  if (b <= 1) return half;
  bfOfflineBonus = half * (b - 1);
  bfInvestBonus = full * (b - 1);
  return half * b;
}

void PanelMain::DebugOfflineShowTotals() {
  ++_DebugAwardOfflineCounter;
  // Each call counts as a whole day, whatever time was really awarded.
  _DebugTimeOffline += 86400;
  const int64_t s = _DebugTimeOffline;
  _neighbours->ShowPopup(
      {.style = "Main",
       .title = "Debug Offline",
       .text = Format("Times Offline Today: {0}\n\nOffline Time Today:\n", _DebugAwardOfflineCounter) +
               Format("{0:D1}d {1:D1}h {2:D1}m {3:D1}s", s / 86400, s / 3600 % 24, s / 60 % 60, s % 60),
       .button2 = "OK!"});
}

void PanelMain::NewSessionFromPause(float timePaused) {
  // A card event on screen keeps its timer; otherwise the time paused is handed on to the reset.
  if (!_neighbours->RandomEventVisible()) EventResetTimer(timePaused);
}

int64_t PanelMain::GetUpTimeSeconds() { return _neighbours->UpTimeMs() / 1000; }

Sequence PanelMain::CR_ClaimReward(int freeRewardRow) {
  co_await Seconds(4);
  _neighbours->Notify("AppFreeStuff.ClaimURLRewardFinish", std::to_string(freeRewardRow));
}

// Handles both directions: pausing settles and saves, resuming pays for the time away. Calls in
// the first two seconds after the start do nothing beyond setting the frame rate.
void PanelMain::OnPause(bool paused) {
  if (!paused) scene().set_target_frame_rate(60);
  if (TimeSinceStart < 2) return;
  // Real seconds, which run on while the game is paused.
  const float real = float(_neighbours->UpTimeMs() / 1000.0);
  // _timePausedStart holds the time of the previous call, so on a resume this is the length of the
  // pause.
  const float pausedFor = real - _timePausedStart;
  _timePausedStart = real;
  if (paused) {
    D::LogD("OnApplicationPause: pausing");
    // Must come before the balance is saved, so that coins still in flight are credited in it.
    SettleInFlight();
    EventEnsureTime(2);
    SettingsBalanceSave();
    SaveOfflinePauseTimers();
    _neighbours->Notify("AppNotifications.ResetLocalNotifications");
    return;
  }
  D::LogD("OnApplicationPause: resumed after {0:0.0} s", pausedFor);
  EventEnsureTime(5);
  // A pause of 45 seconds leads only to the offline award, one of 90 also to a new session, and
  // one of 20 or less to neither.
  if (pausedFor > 60) NewSessionFromPause(pausedFor);
  if (pausedFor > 20) OfflineAward(false, false, "OnApplicationPause", 0);
}

// Quitting saves just as a pause does, and is likewise ignored in the first two seconds.
void PanelMain::OnQuit() { OnPause(true); }

}  // namespace gh
