// When things may show themselves on the play screen (the spawn gate), the two spawn timers (next drone box, next
// card event) and the reward of an opened box. Every time here is the game clock.
#include <algorithm>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/base/composite_format.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"

namespace gh {

// Decides when a drone box or a card event may appear, and turns an opened box into its reward.
// Two due times, _timeTilNextBox and _timeTilNextEvent, drive it: the reset methods draw a random
// wait, the ensure methods push a due time later, and the spawn checks compare it with Now(). A
// box goes from BoxSpawnCheck to Box_Click, which draws a kind from a shuffle bag made on the
// first click and hands it to ApplyBoxReward. The names in this table serve the log of
// BoxSpawnSimulation.
template <>
struct EnumTable<PanelMain::BoxShuffle> {
  using T = PanelMain::BoxShuffle;
  static constexpr std::pair<T, std::string_view> entries[] = {
      {T::CoinBlastLow, "CoinBlastLow"}, {T::CoinBlastHigh, "CoinBlastHigh"}, {T::Veriduvi1, "Veriduvi1"},
      {T::Veriduvi2, "Veriduvi2"},       {T::Veriduvi3, "Veriduvi3"},         {T::TapBuff, "TapBuff"},
      {T::EventItem, "EventItem"},
  };
};

bool PanelMain::GeneralSpawnItemCheck(bool bIgnoreDebugNoSpawns) {
  const GameVars& vars = GameVars::Switches();
  if (vars.DebugNoSpawns && !bIgnoreDebugNoSpawns) {
    if (vars.DebugEditorMode) return false;
    if (iWarningAlerts++ <= 4) D::LogW("GeneralSpawnItemCheck - Skipping Spawn - DebugNoSpawns is set");
    return false;
  }
  const PanelMainNeighbours& n = *_neighbours;
  if (!n.PhoneExists() || !n.PopupExists() || !n.RandomEventExists() || !n.AvatarExists() || !n.TaskSystemExists())
    return false;
  if (n.PhoneOpen() || _currentTapBuff != BuffTapType::none || n.PopupVisible()) return false;
  if (n.OfflinePopupVisible() || n.RandomEventVisible() || n.CustomizerOpen()) return false;
  if (!n.TutorialDone()) return false;
  return !n.TimeTraveling();
}

// timePaused is in seconds. A pause of 210 or more, or the marker -1 that Start passes, gives the
// short wait: at clock 500 a pause of 300 makes the event due between 545 and 590, a pause of 20
// between 590 and 710.
void PanelMain::EventResetTimer(float timePaused) {
  const bool soon = timePaused >= 210 || timePaused == -1;
  _timeTilNextEvent = Now() + (soon ? RandomRange(45, 90) : RandomRange(90, 210));
}

// Moves the due time later, not earlier. With 3 seconds left and minTime 10 the event is due in
// 10; with 40 left nothing changes.
void PanelMain::EventEnsureTime(float minTime) {
  if (GameVars::Switches().DebugNoSpawns) return;
  const float now = Now();
  if (minTime > _timeTilNextEvent - now) _timeTilNextEvent = now + minTime;
}

void PanelMain::EventSpawnCheck() {
  const PanelMainNeighbours& n = *_neighbours;
  const GameVars& vars = GameVars::Switches();
  if (!n.Consent() || vars.DebugNoSpawns || _DebugFastMode || _currentTapBuff != BuffTapType::none) return;
  if (n.BoxHolding() || n.CustomizerOpen() || n.RandomEventVisible() || n.TimeTraveling() || n.MapOrBoostPanelOpen())
    return;
  const float now = Now();
  if (now < _timeTilNextEvent) return;
  // An event that falls due before the tutorial is done is tried again in ten seconds. Showing one
  // leaves the due time in the past here; RandomEventVisible above is what holds the next check
  // back.
  if (n.TutorialDone())
    _neighbours->RandomEventShow();
  else
    _timeTilNextEvent = now + 10;
}

void PanelMain::BoxResetTimer() { _timeTilNextBox = Now() + RandomRange(2, 14); }

void PanelMain::BoxEnsureTime(float minTime) {
  if (GameVars::Switches().DebugNoSpawns) return;
  const float now = Now();
  if (minTime > _timeTilNextBox - now) _timeTilNextBox = now + minTime;
}

void PanelMain::BoxSpawnCheck() {
  if (!_neighbours->Consent()) return;
  // Box_Click clears _bBoxUp but does not hide the node, so both are tested: an opened box still
  // on screen blocks the next one until BoxClose hides it.
  if (_bBoxUp || (_BoxParent && _BoxParent->shown_self())) return;
  if (!GeneralSpawnItemCheck(false)) return;
  const float now = Now();
  if (_DebugFastMode) {
    // Balancing only: play is simulated between boxes instead of waited for.
    const float passed = RandomRange(2, 18);
    _DebugTimePassed += passed;
    _timeBuffPassiveFinished -= passed;
    D::LogD("Simulated Tap Value: {0}", _biTapValue);
    // Passive income for the simulated span plus eight taps a second: 10 seconds at 5 passive and
    // a tap value of 2 give 50 + 160 = 210.
    const double gained = _biPassiveBTCAdjusted * passed + 8 * passed * _biTapValue;
    BitcoinChange(gained);
    D::LogD("Simulation Added Time: {0:0.0} PassiveBTC: {1}", passed, gained);
    ++_DebugBoxClicksForRandom;
    if (_DebugTimePassed - _DebugTimeSinceLastRandom > 150) {
      _DebugBoxClicksForRandom = 0;
      _timeTilNextBox = now + RandomRange(2, 14);
      D::LogD("Time Since Last Random: {0:0.0}", _DebugTimePassed - _DebugTimeSinceLastRandom);
      _DebugTimeSinceLastRandom = _DebugTimePassed;
      _neighbours->RandomEventShow();
      return;
    }
  } else if (now < _timeTilNextBox && !_neighbours->BoxFastAutoMode()) {
    return;
  }
  _bBoxUp = true;
  if (_BoxParent) _BoxParent->SetShown(true);
}

void PanelMain::BoxClose() {
  _neighbours->BoxDroneSound(false);
  _bBoxUp = false;
  if (_BoxParent) _BoxParent->SetShown(false);
}

void PanelMain::Box_Click(Node* goSpawnPoint) {
  _timeTilNextBox = Now() + RandomRange(2, 14);
  if (!_bBoxUp) return;
  _bBoxUp = false;
  // The weights add up to 203, so CoinBlastLow with 130 is about 64 in 100 draws and Veriduvi3
  // with 2 about 1.
  if (!_boxShuffleBag) {
    _boxShuffleBag.emplace(_rng);
    _boxShuffleBag->Add(BoxShuffle::TapBuff, 10);
    _boxShuffleBag->Add(BoxShuffle::CoinBlastHigh, 22);
    _boxShuffleBag->Add(BoxShuffle::Veriduvi1, 30);
    _boxShuffleBag->Add(BoxShuffle::Veriduvi2, 6);
    _boxShuffleBag->Add(BoxShuffle::Veriduvi3, 2);
    _boxShuffleBag->Add(BoxShuffle::CoinBlastLow, 130);
    _boxShuffleBag->Add(BoxShuffle::EventItem, 3);
  }
  ++_StatBoxesOpen;
  ++_BoxClicks;
  MySettings::Save(SaveKeys::statBoxOpens, _StatBoxesOpen);
  _neighbours->Notify("AchievementSystem.OnBoxOpen");
  _neighbours->CheckTaskComplete();

  BoxShuffle kind = _boxShuffleBag->Next();
  int total = 0;
  const int locked = _neighbours->EventItemsLocked(total);
  // An event item is given when drawn, or by a one in ten chance on another draw while none is
  // unlocked yet. When there is none to give, a drawn EventItem is replaced by the next draw; the
  // bound of 999 keeps the loop finite.
  for (int attempt = 0; attempt < 999; ++attempt) {
    if (locked > 0 && _neighbours->CurrentEventGivesBoxItems()) {
      const bool noneUnlockedYet = locked == total;
      if (kind == BoxShuffle::EventItem || (noneUnlockedYet && RandomInt(0, 10) == 0)) {
        _neighbours->EventItemUnlockRandom();
        _neighbours->Notify("analytics.TrackDrone", "EventItem 1");
        return;
      }
      break;
    }
    if (kind != BoxShuffle::EventItem) break;
    D::LogD("Skipping BoxShuffle.EventItem - No More Items");
    kind = _boxShuffleBag->Next();
  }
  const bool hb = kind == BoxShuffle::Veriduvi1 || kind == BoxShuffle::Veriduvi2 || kind == BoxShuffle::Veriduvi3;
  // At the cap a Veriduvi draw becomes coins, which also keeps the room left under the cap in
  // ApplyBoxReward above zero.
  if (hb && _lHBCurrent >= _lHBCap) kind = BoxShuffle::CoinBlastLow;
  ApplyBoxReward(kind, goSpawnPoint);
  MySettings::Save(SaveKeys::hbToday, _lHBCurrent);
  if (_DebugFastMode) BoxSpawnCheck();
}

void PanelMain::ApplyBoxReward(BoxShuffle kind, Node* goSpawnPoint) {
  switch (kind) {
    case BoxShuffle::CoinBlastHigh:
      _neighbours->CharEventResponse(true);
      [[fallthrough]];
    case BoxShuffle::CoinBlastLow: {
      const int seconds = kind == BoxShuffle::CoinBlastHigh ? GameVars::BoxBlastXHigh : GameVars::BoxBlastXLow;
      SpawnCoin(CoinSourceType::BoxOpen, SpawnMode::spawnCoins, seconds, goSpawnPoint, 0, true, false);
      _neighbours->Notify("analytics.TrackDrone", Format("CoinBlast {0}", seconds));
      break;
    }
    case BoxShuffle::TapBuff: {
      _neighbours->PlaySound("fanfare2");
      // EventSpawnCheck does not look at popups, so outside fast mode the card event is held at
      // least ten seconds away from the one shown below.
      if (_DebugFastMode)
        BuffStartTap(GameVars::BoxTapSeconds, GameVars::BoxTapX);
      else
        EventEnsureTime(10);
      _neighbours->Notify("analytics.TrackDrone", "TapBuff 1");
      PopupRequest popup{.style = "NoSkip",
                         .title = Format("{0} X TAP!", GameVars::BoxTapX),
                         .text = Format("You will receive {0} TIMES your current Per Tap value for the next {1} "
                                        "seconds!",
                                        GameVars::BoxTapX, GameVars::BoxTapSeconds),
                         .icon = "IconEvent-TapSpeedUp",
                         .button1 = "SKIP",
                         .button3 = "START!"};
      // The answer comes later, so the callback holds a handle and tests it instead of keeping a
      // bare this. SKIP starts no buff.
      popup.callback = [self = Handle<PanelMain>(this)](int button, const std::string&) {
        if (self && button == 3) self->BuffStartTap(GameVars::BoxTapSeconds, GameVars::BoxTapX);
      };
      _neighbours->ShowPopup(std::move(popup));
      break;
    }
    case BoxShuffle::Veriduvi1:
    case BoxShuffle::Veriduvi2:
    case BoxShuffle::Veriduvi3: {
      // The three kinds must stay consecutive in the enum: they give 1, 2 and 3. Veriduvi3 with
      // the doubler makes 6; with the cap at 50 and 46 already counted, 4 are given.
      int64_t amount = int(kind) - int(BoxShuffle::Veriduvi1) + 1;
      if (amount > 1) _neighbours->CharEventResponse(true);
      if (_IAPHbDoubler) amount *= 2;
      amount = std::min(amount, _lHBCap - _lHBCurrent);
      VeriduviCapAdd(amount);
      SpawnCoin(CoinSourceType::BoxOpen, SpawnMode::spawnVeriduvi, amount, goSpawnPoint, 0, true, false);
      _neighbours->Notify("analytics.TrackDrone", Format("Veriduvi {0}", amount));
      break;
    }
    case BoxShuffle::EventItem:
      break;
  }
}

// Draws from the live bag, so running it moves on what the next boxes hold. Before the first
// opened box there is no bag and it does nothing.
void PanelMain::BoxSpawnSimulation() {
  if (!_boxShuffleBag) return;
  int counts[7] = {};
  float seconds = 0;
  int hbs = 0;
  for (int i = 0; i < 140; ++i) {
    const BoxShuffle kind = _boxShuffleBag->Next();
    ++counts[int(kind)];
    seconds += RandomRange(2, 18) + 2 + (kind == BoxShuffle::TapBuff ? 21 : 0);
    if (kind == BoxShuffle::Veriduvi1) hbs += 1;
    if (kind == BoxShuffle::Veriduvi2) hbs += 2;
    if (kind == BoxShuffle::Veriduvi3) hbs += 3;
  }
  for (int k = 0; k < 7; ++k) D::LogD("{0} = {1}", EnumName(BoxShuffle(k)), counts[k]);
  ++_simCount;
  _hbSimulationTotal += hbs;
  D::LogD("Time Mins: {0} Hbs: {1}  Avg: {2:0.0}", seconds / 60, hbs, double(_hbSimulationTotal) / _simCount);
}

}  // namespace gh
