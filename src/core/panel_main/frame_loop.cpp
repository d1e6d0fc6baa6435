// The controller's frame: passive income and online time, the 0.05 s, 1 s, 10 s and 60 s ticks, idle handling, and
// the numbers the economy rests on: the global coin multiplier, passive income and the tap value.
#include <cmath>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "data/game_db.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace gh {

namespace {
constexpr Color kTapFastGreen = Color::Rgb(0x00ff00);
}

// Runs the idle checks first, then the flying coins, then the money. Coins keep flying in sleep
// mode, but FrameMoney is skipped, so passive income, buff expiry and the periodic saves stand
// still until the player wakes the game.
void PanelMain::Step(float dt) {
  TimeSinceStart += dt;
  _timeIdleTimer += dt;
  _timeCharIdleTimer += dt;
  if (GameVars::Switches().DebugNoSpawns) {
    // The idle checks sit in the other branch, so none runs while spawns are off. Holding the
    // timers at 1 means that no long idle spell has built up when the switch goes off again.
    _timeIdleTimer = _timeCharIdleTimer = 1;
  } else {
    if (_timeCharIdleTimer > GameVars::IdleCharComment) {
      _neighbours->IdleComment();
      _timeCharIdleTimer = 0;
    }
    // This timer is not reset here, so past the limit the check repeats each frame until a touch.
    // With the phone and the customizer closed it finds nothing to do.
    if (_timeIdleTimer > GameVars::IdlePhoneTimeMax && !_neighbours->HandPointerShowing() &&
        _neighbours->TutorialDone()) {
      if (_neighbours->PhoneOpen()) {
        _neighbours->ClosePhone();
        _neighbours->CloseAllPopups();
      }
      if (_neighbours->CustomizerOpen()) {
        _neighbours->CloseCustomizer();
        _neighbours->CloseAllPopups();
      }
    }
    if (const UiSystem* ui = _ui.get(); ui && ui->AnyFingerDown()) _touchedThisFrame = true;
    if (_touchedThisFrame) IdleTimeReset();
  }
  _touchedThisFrame = false;
  StepCoins(dt);
  if (!_isSleepMode) FrameMoney(dt);
}

void PanelMain::FrameMoney(float dt) {
  const float now = Now();
  _StatTimeOnlinePlayed += dt;
  _StatTimeOnlineThisEra += dt;
  _StatTimeOnlineThisEraReinvest += dt;
  // Income is paid in proportion to the frame: 120 per second over a frame of 0.05 s adds 6. Buffs
  // are already contained in the adjusted figure.
  _currentBTC += _biPassiveBTCAdjusted * dt;
  if (_DebugFastMode) {
    _DebugTimePassed += dt;
    if (Label* label = _LabelDebugTimer.get()) {
      // 3725 seconds show as 1h 2m 5s: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5.
      const int64_t s = static_cast<int64_t>(_DebugTimePassed);
      label->SetText(Format("{0:D1}h {1:D1}m {2:D1}s", s / 3600, s / 60 % 60, s % 60));
    }
  }

  // Pays one part of BitcoinChange's queue per tick, and at most one per frame. Slow frames
  // therefore stretch a payout but lose none of it.
  if (now > _timeLastPassiveUpdate + _speedFPSTime) {
    if (!_biAddValues.empty()) {
      _currentBTC += _biAddValues.front();
      _biAddValues.erase(_biAddValues.begin());
    }
    UpdateBTCDisplay();
    _timeLastPassiveUpdate = now;
    _neighbours->Notify("TaskSystem.SetMainTaskStatus");
  }
  if (now - _timeLastTap > 0.5f) {
    _neighbours->SetTypingSpeed(1);
    TapStatusHide(true);
  }
  // A finish time of 0 means that the buff is not running, hence the first test.
  if (_timeBuffTurboMinerFinished > 0 && now > _timeBuffTurboMinerFinished) BuffTurboMinerDone();
  if (_currentPassiveBuff != BuffPassiveType::none) {
    if (now > _timeBuffPassiveFinished)
      BuffPassiveDone();
    else
      BuffPassiveUpdate(false);
  }
  if (_currentTapBuff != BuffTapType::none) {
    if (now > _timeBuffTapFinished)
      BuffTapDone();
    else
      BuffTapStatusUpdate(false);
  }
  if (now > _timePeriodicUpdate + 10) {
    _timePeriodicUpdate = now;
    SaveOfflinePauseTimers();
  }
  if (now > _timeMinuteUpdate + 60) {
    _timeMinuteUpdate = now;
    StatusBarUpdateBattery();
  }
  // SecondTick moves _timeLastSpeedUpdate itself, at its end, because it needs the old value to
  // work out the tap rate.
  if (now > _timeLastSpeedUpdate + 1) SecondTick(now);
  if (now > _timeSinceLastSave + 60) {
    _timeSinceLastSave = now;
    SettingsBalanceSave();
  }
}

void PanelMain::SecondTick(float now) {
  StatusBarUpdateTime();
  VeriduviCapCheck();
  _neighbours->Notify("AchievementSystem.OnSecondCheck");
  _neighbours->CheckTaskComplete();
  // Stores the seconds left, not the finish time: a buff ending at 130 is saved as 30 when now is
  // 100.
  if (_currentPassiveBuff != BuffPassiveType::none)
    MySettings::Save(SaveKeys::passiveBuffLeft, _timeBuffPassiveFinished - now);
  if (_timeBuffTurboMinerFinished > 0)
    MySettings::Save(SaveKeys::buffTurboMinerLeft, _timeBuffTurboMinerFinished - now);
  if (_currentBTC > _biBiggestNumberInGame) _currentBTC = _biBiggestNumberInGame;

  // Divides by the real length of the tick: 12 taps in 1.2 seconds give 10 per second. The
  // caller's test guarantees more than a second, so the divisor cannot be zero.
  const float rate = _realTapsSinceLast / (now - _timeLastSpeedUpdate);
  _realTapsSinceLast = 0;
  _currentTapsPerSec = rate;
  _neighbours->Notify("AchievementSystem.OnTapsPerSecond");
  if (rate >= 2) {
    if (!_neighbours->PhoneOpen() && !_neighbours->TypingIdle()) TapStatusHide(false);
    if (_LabelTapStatus) {
      const Color colour = rate >= GameVars::TapFastPerSec ? kTapFastGreen : kWhite;
      _LabelTapStatus->SetColour(colour.WithAlpha(_LabelTapStatus->alpha()));
      _LabelTapStatus->SetText(Format("{0:0} tap/s", std::nearbyint(rate)));
    }
  } else {
    TapStatusHide(true);
  }
  if (_LabelSpeed)
    _LabelSpeed->SetText(
        Format("{0} / second", GHSize::Pretty(_biPassiveBTCAdjusted + _biTapTotalSinceLast, "{0:0.##}")));
  _biTapTotalSinceLast = 0;
  if (!_neighbours->PhoneOpen()) {
    // Purely for show: giveValue is false because FrameMoney has already paid this income, and
    // crediting it on landing would pay it twice.
    if (_biPassiveBTCAdjusted > 0)
      SpawnCoin(CoinSourceType::PassiveEarnings, SpawnMode::showPassive, 0, nullptr, 0, false, false);
    BoxSpawnCheck();
    EventSpawnCheck();
  }
  _timeLastSpeedUpdate = now;
}

void PanelMain::StatusBarUpdateTime() {
  const DateTime local = _neighbours->LocalNow();
  _neighbours->Notify("SmartPhone.Clock", Format("{0:D2}:{1:D2}", local.Hour(), local.Minute()));
}

void PanelMain::StatusBarUpdateBattery() {
  _neighbours->Notify("SmartPhone.Battery", Format("{0:0}%", _neighbours->BatteryLevel()));
}

void PanelMain::IdleTimeReset() { _timeIdleTimer = _timeCharIdleTimer = 0; }

void PanelMain::OnSleepModeActivated() {
  _neighbours->Notify("AppCloudSave.CloudSaveAttempt", "skipTimer");
  _isSleepMode = true;
  _neighbours->BoxSetVisible(false);
  // Must come before the wake popup is shown, or it would close that one too and leave nothing to
  // end sleep mode.
  _neighbours->CloseAllPopups();
  PopupRequest wake{.style = "Phone", .title = "SLEEP MODE", .text = "Tap OK To Wake Up", .button2 = "OK!"};
  wake.callback = [self = Handle<PanelMain>(this)](int, const std::string&) {
    if (!self) return;
    self->_neighbours->BoxSetVisible(true);
    self->_isSleepMode = false;
  };
  _neighbours->ShowPopup(std::move(wake));
}

// Bonuses are added to a base of 1, and the purchased doubler then multiplies the sum. An ad boost
// of 1 with achievement and pet bonuses of 0.2 and 0.1 gives 2.3; _IAPCoinDoubler makes it 4.6,
// and _IAPCoinDoubler2 makes it 9.2 whether or not the first is owned.
double PanelMain::GetBonusModifier(bool) {
  double m = 1;
  if (_StatReinvests > 0) m = double(_StatReinvests * GameVars::ResetBonus) / 100 + 1;
  if (_neighbours->AdBoostValue() > 0) m += _neighbours->AdBoostValue();
  m += _neighbours->AchievementBonus();
  m += _neighbours->ReinvestUnlockBonus();
  m += _neighbours->PetBonus();
  const GameVars& vars = GameVars::Switches();
  if (vars.DebugMenu) m += double(vars.ResetBonusDebug / 100.0f);
  if (_IAPCoinDoubler2)
    m *= 4;
  else if (_IAPCoinDoubler)
    m *= 2;
  if (m != _lastBonusLogged) {
    // Stored before the event is raised, so a listener that asks for the modifier again gets the
    // same value without raising the event a second time.
    _lastBonusLogged = m;
    Event_OnBonusChanged.Raise();
  }
  return m;
}

// The base figure includes the bonus modifier but no buff; the adjusted one adds the buff and is
// what FrameMoney pays. Investments worth 40 per second with a modifier of 1.5 give a base of 60.
// GainPassive with a factor of 3 adjusts that to 180, and LosePassive to 0.
void PanelMain::CalculatePassiveBTC() {
  double base = 0;
  for (const InvestmentEntry& ie : _ControllerGameDB->_dbInvestments)
    if (ie.qty > 0) base += ie.value * ie.qty;
  const double m = GetBonusModifier(false);
  if (m > 1) base *= m;
  _biPassiveBTCBase = base;
  _biPassiveBTCAdjusted = base;
  if (_currentPassiveBuff == BuffPassiveType::LosePassive) _biPassiveBTCAdjusted = 0;
  if (_currentPassiveBuff == BuffPassiveType::GainPassive) _biPassiveBTCAdjusted = base * _iPassiveBuffMod;
  Event_OnPassiveEarningsUpdated.Raise();
}

// Starts from the version's own value each time, so repeated calls do not pile the bonus up. A
// version value of 20 with a modifier of 2.5 gives a bonus of 30 and a tap worth 50.
void PanelMain::Software_SetTapValue() {
  _bfTapBonusOnly = 0;
  _fTapBonusOnly = 0;
  _biTapValue = _softwareVersion.biValue;
  const double m = GetBonusModifier(false);
  if (m > 1) {
    _bfTapBonusOnly = (m - 1) * _biTapValue;
    _biTapValue += _bfTapBonusOnly;
  }
}

void PanelMain::UpdateCoinBonuses() {
  CalculatePassiveBTC();
  Software_SetTapValue();
}

}  // namespace gh
