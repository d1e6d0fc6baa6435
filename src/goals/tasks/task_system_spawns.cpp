// Generated tasks: drawing the next kind, sizing its goal to the player's progress, and resuming a saved one.
#include <algorithm>
#include <cmath>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_list_extensions.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "data/game_db.h"
#include "data/investment_entry.h"
#include "engine/base/composite_format.h"
#include "engine/scene/sequence.h"
#include "goals/tasks/app_tasks.h"
#include "goals/tasks/task_system.h"

namespace gh {

namespace {

// Resumes the saved generated task or draws a new kind, then has the spawn of that kind set the
// goal up. SpawnRandomTask loads the saved fields into the shared goal fields and RunSpawn passes
// control to one spawn, which either sizes a fresh goal or checks the loaded one. A spawn that
// succeeds picks its reward, builds the row and ends in FinishTaskCreation, which saves and then
// calls ProcessTask. One that gives up sets the stage to -1 and starts a sequence that comes back
// to SpawnRandomTask, where that stage rules out a resume and leads to a draw.
PanelMain* Main() { return PanelMain::InstanceIfAny(); }

// A line for the crash reporter, so that a report shows how far the task draw came.
void Breadcrumb(const std::string& text) {
  if (PanelMain* main = Main()) main->neighbours().Notify("CrashReporter.breadcrumb", text);
}

GameEra CurrentEra() { return SaveStore::Current() ? SaveStore::Current()->currentEra : GameEra::Modern; }

// Halves go to the even neighbour, as the sizes of the design sheet expect.
int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

const char* EraFriendlyName(int era) {
  switch (era) {
    case 1:
      return "Modern";
    case 2:
      return "Prehistoric";
    case 3:
      return "Futuretopia";
    case 4:
      return "Fantasy";
    default:
      return "Unknown";
  }
}

const char* RewardName(TaskSystem::RewardType type) {
  switch (type) {
    case TaskSystem::RewardType::TapX1:
      return "TapX1";
    case TaskSystem::RewardType::TapX2:
      return "TapX2";
    case TaskSystem::RewardType::CoinBlast1:
      return "CoinBlast1";
    case TaskSystem::RewardType::CoinBlast2:
      return "CoinBlast2";
    default:
      return "";
  }
}

bool DebugFastTasks() { return GameVars::Switches().DebugFastTasks; }

}  // namespace

void TaskSystem::SpawnRandomTask() {
  _windowState = TaskWindowState::none;
  _goalType = static_cast<TaskGoalType>(MySettings::Load(SaveKeys::taskGenType, 0));
  if (_currentTaskStage >= 0 && _goalType != TaskGoalType::none) {
    PanelMain* main = Main();
    const int item = MySettings::Load(SaveKeys::taskGenGoalItem, -1);
    const int count = main ? static_cast<int>(main->gameDB()._dbInvestments.size()) : 0;
    if (item > 0 && item <= count) _ieGoalLevel = item;
    _goalTotal = MySettings::Load(SaveKeys::taskGenGoalTotal, -1);
    _goalTotalBig = MySettings::Load(SaveKeys::taskGenGoalTotalBig, int64_t{-1});
    _goalVersion = MySettings::Load(SaveKeys::taskGenGoalVersion, -1.0f);
    _goalRewardTier = MySettings::Load(SaveKeys::taskGenGoalReward, -1);
    _goalRewardType = static_cast<RewardType>(MySettings::Load(SaveKeys::taskGenGoalRewardType, 0));
    if (static_cast<int>(_goalRewardType) < 0 || static_cast<int>(_goalRewardType) > 4)
      _goalRewardType = RewardType::none;
    _goalCoinAmt = 0;
    MySettings::MigrateBigIntToDouble(SaveKeys::bi_taskGenGoalCoinTotal, SaveKeys::taskGenGoalCoinTotal, GameEra::none);
    _goalCoinAmt = MySettings::Load(SaveKeys::taskGenGoalCoinTotal, 0.0);
    _currentTaskRow.reset();
    // True means that the kind has a spawn, not that the task stood up: a spawn that gave up has
    // already queued its own redraw, so going on to the draw here would start two tasks.
    if (RunSpawn(_goalType, true)) return;
    // a kind without a spawn is replaced by a new draw
  }
  _goalType = TaskGoalType::none;
  BadgeEnable(true);
  AppTasks* page = AppTasks::InstanceIfAny();
  if (page && page->IsShown())
    OnTaskWindowVisible();
  else
    CheckNeedNewTask();
}

void TaskSystem::CheckNeedNewTask() {
  if (_TaskBadgeVisible && _goalType == TaskGoalType::none) SpawnRandomTaskActual();
}

void TaskSystem::SpawnRandomTaskActual() {
  _goalType = TaskGoalType::none;
  // The kind to avoid is the saved one. Since a draw saves its kind before the spawn runs, a kind
  // that just gave up is also avoided when the redraw comes 0.2 seconds later.
  const auto last = static_cast<TaskGoalType>(MySettings::Load(SaveKeys::taskGenType, 0));
  PanelMain* main = Main();
  TaskGoalType kind = last;
  // The bag holds six kinds besides Reinvest, so a kind other than the last always comes round.
  for (int guard = 0; guard < 64 && kind == last; ++guard) {
    Breadcrumb("Before Random Types List Check. Value: " + std::to_string(_currentRandomType));
    if (_randomTypes.empty()) {
      // Nothing to draw from: the last kind comes again rather than none at all.
      Breadcrumb("randomTypes is null!");
      break;
    }
    Breadcrumb("RandomTypes count: " + std::to_string(_randomTypes.size()));
    _currentRandomType = std::clamp(_currentRandomType, 0, static_cast<int>(_randomTypes.size()) - 1);
    kind = _randomTypes[static_cast<size_t>(_currentRandomType)];
    Breadcrumb("Past randomTypes");
    if (++_currentRandomType >= static_cast<int>(_randomTypes.size())) {
      _currentRandomType = 0;
      MyListExtensions::Shuffle(_randomTypes, _rng);
    }
    if (kind == TaskGoalType::Reinvest && (!main || main->_softwareVersion.Version < 25)) {
      D::LogW("Skipping REINVEST Task");
      kind = last;
    }
  }
  MySettings::Save(SaveKeys::taskGenType, static_cast<int>(kind));
  _goalType = kind;
  _goalRewardType = RewardType::none;
  _currentTaskRow.reset();
  RunSpawn(kind, false);
  // A spawn that gave up left -1 here and must keep it, or the queued redraw would try to resume
  // the failed goal. Otherwise the save gets 1, one less than the stage in memory.
  if (_currentTaskStage >= 0) {
    _currentTaskStage = 2;
    MySettings::Save(SaveKeys::taskStageCompleted, 1);
  }
}

bool TaskSystem::RunSpawn(TaskGoalType kind, bool bResume) {
  switch (kind) {
    case TaskGoalType::boxes:
      SpawnBoxTask(bResume);
      return true;
    case TaskGoalType::investment:
      SpawnInvestmentTask(bResume);
      return true;
    case TaskGoalType::dorozevo:
      SpawnDorozevoTask(bResume);
      return true;
    case TaskGoalType::taps:
      SpawnTapTask(bResume);
      return true;
    case TaskGoalType::deraravuv:
      SpawnVeriduviTask(bResume);
      return true;
    case TaskGoalType::mineCoins:
      SpawnMineCoinTask(bResume);
      return true;
    case TaskGoalType::TimeTravel:
      SpawnTimeTravelTask(bResume);
      return true;
    case TaskGoalType::Reinvest:
      SpawnReinvestTask(bResume);
      return true;
    default:
      return false;
  }
}

// Scales a goal to progress, measured as the larger of the software version and the level below
// the last owned investment; 10 or more gives the full size. With investment 5 the last owned and
// version 1.2 the ratio is 4 / 10, so 25 boxes become 10 and 2100 taps become 840. Without the
// main panel the full size comes back.
double TaskSystem::ScaleTask(double dMaxAt10) {
  PanelMain* main = Main();
  if (!main) return dMaxAt10;
  float owned = 0;
  for (const InvestmentEntry& ie : main->gameDB()._dbInvestments)
    if (ie.qty > 0) owned = static_cast<float>(ie.level - 1);
  const float m = std::max(owned, main->_softwareVersion.Version);
  const double r = static_cast<double>(m) / 10;
  return r >= 1 ? dMaxAt10 : r * dMaxAt10;
}

// Draws a reward only when none is set, so a resumed task keeps the one it was saved with. One
// draw in five gives taps instead of a coin blast, and large chooses the second of each pair.
void TaskSystem::PickRewardType(bool large) {
  if (_goalRewardType != RewardType::none) return;
  _goalRewardType = large ? RewardType::CoinBlast2 : RewardType::CoinBlast1;
  if (RandomInt(0, 5) == 1) _goalRewardType = large ? RewardType::TapX2 : RewardType::TapX1;
}

void TaskSystem::BuildRow(const std::string& description, const std::string& hb) {
  _currentTaskRow.emplace("ID_100", "100", description, RewardName(_goalRewardType), hb, "", "", "", "");
  _currentTaskID = 100;
}

void TaskSystem::GiveUpAndRedraw(const std::string& log) {
  D::Log(log);
  // The stage goes to -1 before the redraw is queued, because SpawnRandomTask takes 0 or more as a
  // task to resume and would load the rejected goal again.
  _currentTaskStage = -1;
  StartSequence(SpawnRandomTaskCR());
}

void TaskSystem::SpawnTaskReset(const std::string& reason) {
  D::LogW("SpawnTaskReset: {0}, resetting", reason);
  _currentTaskStage = -1;
  StartSequence(SpawnRandomTaskCR());
}

Sequence TaskSystem::SpawnRandomTaskCR() {
  // The wait lets the failed spawn and its callers finish first, so that several failures in a row
  // do not nest inside each other and SpawnRandomTaskActual sees the -1 stage.
  co_await Seconds(0.2f);
  SpawnRandomTask();
}

void TaskSystem::SpawnBoxTask(bool bResume) {
  PanelMain* main = Main();
  const int64_t opened = main ? main->_StatBoxesOpen : 0;
  if (!bResume) {
    int goal = Nearest(ScaleTask(25));
    if (goal == 25 && RandomInt(0, 2) == 1) goal = 50;
    _goalTotal = goal;
    // The finish is stored as a value of the opened-boxes counter: with 340 boxes opened and a
    // goal of 10 it is 350. Progress then needs no storage of its own.
    _goalTotalBig = opened + goal;
    if (DebugFastTasks()) _goalTotalBig = opened + 1;
  } else if (_goalTotal <= 0 || _goalTotalBig <= 0 || _goalTotalBig - opened > 50) {
    // More than 50 boxes left is more than a spawn can ask for, so the counter no longer fits the
    // saved finish. A negative rest passes, as the goal is then simply met.
    D::LogW("SpawnBoxTask: Error Resuming, Resetting {0}, {1}, {2}", _goalTotal, _goalTotalBig, _goalTotalBig - opened);
    return SpawnTaskReset("error resuming box task");
  }
  PickRewardType(_goalTotal >= 26);
  BuildRow(Format("Open {0} Boxes", _goalTotal));
  FinishTaskCreation();
}

void TaskSystem::SpawnTapTask(bool bResume) {
  PanelMain* main = Main();
  const int64_t taps = main ? main->_StatMiningTapsAllTime : 0;
  if (!bResume) {
    _goalRewardTier = 5;
    int goal = Nearest(ScaleTask(2100));
    if (goal == 2100 && RandomInt(0, 2) == 1) {
      goal = 4200;
      _goalRewardTier = 10;
    }
    _goalTotal = goal;
    _goalTotalBig = taps + goal;
    if (DebugFastTasks()) _goalTotalBig = taps + 100;
  } else if (_goalTotalBig <= 0 || _goalTotal <= 0 || _goalTotalBig - taps > 4300 || _goalRewardTier <= 0) {
    D::LogW("SpawnTapTask: Error Resuming, Resetting {0}, {1}, {2}, {3}", _goalTotal, _goalTotalBig, _goalRewardTier,
            _goalTotalBig - taps);
    return SpawnTaskReset("error resuming tap task");
  }
  PickRewardType(_goalRewardTier == 10);
  BuildRow(Format("Tap {0:N0} Times", _goalTotal));
  FinishTaskCreation();
}

void TaskSystem::SpawnMineCoinTask(bool bResume) {
  PanelMain* main = Main();
  if (!main) return;
  if (!bResume) {
    _goalRewardTier = 5;
    int c = Nearest(ScaleTask(2100));
    if (c == 2100 && RandomInt(0, 2) == 1) {
      _goalRewardTier = 10;
      c = 4200;
    }
    // The goal is fixed in coins at the tap value of this moment, while progress starts from zero
    // in _biTapTaskValue, so the two must be set together.
    _goalCoinAmt = main->_biTapValue * c;
    main->_biTapTaskValue = 0;
    if (DebugFastTasks()) main->_biTapTaskValue = _goalCoinAmt / 10 * 9;
  } else {
    // Compares what is left with 4300 taps at the current tap value. With nothing mined yet, a
    // goal of 1680 set at 2 per tap passes while the value holds (limit 8600), but is dropped when
    // it has fallen to 0.1 (limit 430).
    const bool tooLarge = _goalCoinAmt - main->_biTapTaskValue > main->_biTapValue * 4300;
    if (_goalCoinAmt < 1 || tooLarge || _goalRewardTier <= 0) {
      D::LogW("SpawnMineCoinTask: Error Resuming, Resetting {0}, {1}, {2}", _goalCoinAmt, _goalRewardTier, tooLarge);
      return SpawnTaskReset("error resuming minecoin task");
    }
  }
  if (_goalRewardTier == 5 || _goalRewardTier == 10) PickRewardType(_goalRewardTier == 10);
  BuildRow(Format("Mine {0} Bitcoins", GHSize::Pretty(_goalCoinAmt, "{0:0.##}")));
  FinishTaskCreation();
}

void TaskSystem::SpawnVeriduviTask(bool bResume) {
  PanelMain* main = Main();
  const int64_t unboxed = main ? main->_StatUnboxedHbAllTime : 0;
  if (!bResume) {
    // Rounding up keeps the goal at 1 or more for any progress above zero: a scale of 0.4 gives
    // 1.6 and so 2.
    int64_t goal = static_cast<int64_t>(std::ceil(ScaleTask(4)));
    if (goal == 4 && RandomInt(0, 2) == 1) goal = 8;
    // The goal can't ask for more than the cap leaves: 8 with 3 left becomes 3, which also gets
    // the smaller reward; none left sends the task back for another kind.
    if (main) goal = std::min(goal, main->_lHBCap - main->_lHBCurrent);
    if (goal <= 0) return SpawnTaskReset("Not enough Hb left");
    _goalTotal = static_cast<int>(goal);
    _goalTotalBig = unboxed + goal;
    if (DebugFastTasks()) _goalTotalBig = unboxed + 1;
  } else if (_goalTotal <= 0 || _goalTotalBig <= 0 || _goalTotalBig - unboxed > 8) {
    D::LogW("SpawnVeriduviTask: Error Resuming, Resetting {0}, {1}, {2}", _goalTotal, _goalTotalBig,
            _goalTotalBig - unboxed);
    return SpawnTaskReset("error resuming Hb task");
  }
  PickRewardType(_goalTotal >= 5);
  BuildRow(Format("Unbox {0:N0} Deraravuv", _goalTotal));
  FinishTaskCreation();
}

void TaskSystem::SpawnDorozevoTask(bool bResume) {
  PanelMain* main = Main();
  if (!main) return;
  const auto& ladder = main->gameDB()._dbVersions;
  const int id = main->_softwareVersion.id;
  if (!bResume) {
    int steps = RandomInt(0, 2) == 1 ? 2 : 1;
    // The version's id serves as its index in the ladder, so the steps are cut to what is above
    // it: with 30 versions and id 28 a draw of 2 becomes 1, and at id 29 nothing is left and
    // another kind is drawn.
    steps = std::min(steps, static_cast<int>(ladder.size()) - 1 - id);
    if (steps <= 0 || id + steps < 0 || id + steps >= static_cast<int>(ladder.size()))
      return GiveUpAndRedraw("TASKS: highest version already owned, resetting");
    _goalVersion = ladder[static_cast<size_t>(id + steps)].Version;
    _goalTotal = steps;
  } else if (_goalVersion < 1 || _goalTotal <= 0) {
    return GiveUpAndRedraw("TASKVer: Error Resuming, Resetting");
  }
  PickRewardType(_goalTotal >= 2);
  BuildRow(Format("Upgrade DorOzevo to v.{0:F1}", _goalVersion));
  FinishTaskCreation();
}

void TaskSystem::SpawnInvestmentTask(bool bResume) {
  PanelMain* main = Main();
  if (!main) return;
  auto& list = main->gameDB()._dbInvestments;
  if (!bResume) {
    _ieGoalLevel = -1;
    const InvestmentEntry* item = list.empty() ? nullptr : &list.front();
    for (const InvestmentEntry& ie : list)
      if (ie.qty > 0) item = &ie;
    if (!item) return GiveUpAndRedraw("TASKS: highest investment already owned, resetting");
    const int draw = RandomInt(0, 5);
    const int goal = draw < 2 ? 2 : draw < 4 ? 4 : 6;
    const InvestmentEntry* target = item;
    // Stays with the last owned investment while the goal is far enough ahead of it, otherwise
    // moves to the next one. With 3 owned, a goal of 6 stays, but 2 or 4 moves on, as a goal of 4
    // needs at most 2 owned.
    if (!(item->qty <= 0 || (item->qty <= 2 && goal >= 4) || (item->qty <= 4 && goal == 6))) {
      // Levels start at 1 and indexes at 0, so the level is the index of the next entry.
      const size_t next = static_cast<size_t>(item->level);
      if (next >= list.size()) return GiveUpAndRedraw("TASKS: highest investment already owned, resetting");
      target = &list[next];
    }
    D::Log("Goal Investment: {0} Qty: {1} Goal: {2}", target->name, target->qty, goal);
    _ieGoalLevel = target->level;
    _goalTotal = goal;
  } else if (!GoalInvestment() || _goalTotal <= 0) {
    return GiveUpAndRedraw("TASKInv: Error Resuming, Resetting");
  }
  const InvestmentEntry* ie = GoalInvestment();
  if (!ie) return GiveUpAndRedraw("TASKInv: Error Resuming, Resetting");
  std::string hb;
  if (_goalTotal >= 6) {
    _goalRewardType = RewardType::none;
    hb = "2";
  } else {
    PickRewardType(_goalTotal >= 4);
  }
  BuildRow(Format("Own {0}\n{1}\nInvestments", _goalTotal, ie->name), hb);
  FinishTaskCreation();
}

void TaskSystem::SpawnReinvestTask(bool bResume) {
  PanelMain* main = Main();
  const int reinvests = main ? main->_StatReinvests : 0;
  if (!bResume)
    _goalTotal = reinvests + 1;
  else if (_goalTotal < 1)
    return GiveUpAndRedraw("TASKReinvest: Error Resuming, Resetting");
  _goalRewardType = RewardType::none;
  // The first reinvest pays 5, the next 4, and from the fifth on each pays 1.
  _hbReward = std::max(5 - reinvests, 1);
  BuildRow("Reinvest", std::to_string(_hbReward));
  FinishTaskCreation();
}

void TaskSystem::SpawnTimeTravelTask(bool bResume) {
  const int current = static_cast<int>(CurrentEra());
  if (!bResume) {
    int goal = current;
    for (int guard = 0; guard < 64 && goal == current; ++guard) goal = RandomInt(1, 5);
    _goalTotal = goal;
  } else if (_goalTotal <= 0 || _goalTotal > 4 || _goalTotal == current) {
    // An era outside the four, or the one being played, can never be travelled to.
    return GiveUpAndRedraw("TASKTimeTravel: Error Resuming, Resetting");
  }
  _goalRewardType = RewardType::none;
  _hbReward = 1;
  BuildRow(Format("Time Travel to\n{0} Era", EraFriendlyName(_goalTotal)), "1");
  FinishTaskCreation();
}

void TaskSystem::FinishTaskCreation() {
  SaveGeneratedTask();
  ProcessTask();
  if (isTutorialComplete()) TrackTask("started");
}

// Must stay in step with the loads in SpawnRandomTask: a field that a spawn needs on resume has to
// be written here and read there. The fields are written whatever the kind, and the item only if
// its level is in the era's list.
void TaskSystem::SaveGeneratedTask() {
  MySettings::Save(SaveKeys::taskGenType, static_cast<int>(_goalType));
  MySettings::Save(SaveKeys::taskGenGoalItem, GoalInvestment() ? _ieGoalLevel : -1);
  MySettings::Save(SaveKeys::taskGenGoalTotal, _goalTotal);
  MySettings::Save(SaveKeys::taskGenGoalTotalBig, _goalTotalBig);
  MySettings::Save(SaveKeys::taskGenGoalVersion, _goalVersion);
  MySettings::Save(SaveKeys::taskGenGoalCoinTotal, _goalCoinAmt, GameEra::none);
  MySettings::Save(SaveKeys::taskGenGoalReward, _goalRewardTier);
  MySettings::Save(SaveKeys::taskGenGoalRewardType, static_cast<int>(_goalRewardType));
}

}  // namespace gh
