// The task flow shared by the tutorial and the generated tasks: start or resume, test, complete, collect.
#include "goals/tasks/task_system.h"

#include <algorithm>
#include <cmath>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_list_extensions.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "data/investment_entry.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "goals/tasks/app_tasks.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {

PanelMain* Main() { return PanelMain::InstanceIfAny(); }

GameEra CurrentEra() { return SaveStore::Current() ? SaveStore::Current()->currentEra : GameEra::Modern; }

// Coin blasts and plain coin amounts both fall to the default and are reported as CoinBlast; the
// two tap strengths share TapBuff.
QuorvelRewardType AnalyticsReward(TaskSystem::TasksAnalyticsRewardType type) {
  using T = TaskSystem::TasksAnalyticsRewardType;
  switch (type) {
    case T::deraravuv:
      return QuorvelRewardType::Veriduvi;
    case T::tapx1:
    case T::tapx2:
      return QuorvelRewardType::TapBuff;
    default:
      return QuorvelRewardType::CoinBlast;
  }
}

// The whole text must be a number: "12" gives 12, while "12x", an empty text or a value too large
// for int gives 0. Callers therefore can't tell a bad cell from a real 0.
int ParseInt(const std::string& text) {
  try {
    size_t used = 0;
    int value = std::stoi(text, &used);
    return used == text.size() ? value : 0;
  } catch (...) {
    return 0;
  }
}

// Follows the same whole-text rule as ParseInt. The isfinite test is needed because stod also
// accepts "inf" and "nan", which would otherwise become a reward.
double ParseDouble(const std::string& text) {
  try {
    size_t used = 0;
    double value = std::stod(text, &used);
    return used == text.size() && std::isfinite(value) ? value : 0;
  } catch (...) {
    return 0;
  }
}

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

void TaskSystem::Setup() {
  Singleton::Setup();
  // The base Setup may have destroyed this node, and then nothing below may touch the settings or
  // the scene.
  if (node().destroyed()) return;
  if (PanelMain* main = Main(); main && !main->settingsInitialised()) main->SettingsInit();
  // A save from a broken build may hold anything: below -1 there is no meaning, and a stage beyond a task's last
  // would leave no step to resume.
  _highestTaskCompleted = std::max(-1, MySettings::Load(SaveKeys::highestTaskCompleted, -1));
  _currentTaskStage = std::clamp(MySettings::Load(SaveKeys::taskStageCompleted, -1), -1, 2);
  if (Node* window = _goParent.get()) window->SetShown(false);
  if (Node* button = _ButtonTaskComplete.get()) button->SetShown(false);
  if (PanelMain* main = Main()) _rng.seed(static_cast<std::mt19937::result_type>(main->neighbours().RandomSeed() + 1));
  _randomTypes = {TaskGoalType::investment, TaskGoalType::dorozevo,  TaskGoalType::boxes,   TaskGoalType::mineCoins,
                  TaskGoalType::taps,       TaskGoalType::deraravuv, TaskGoalType::Reinvest};
  // The generator is seeded before this shuffle, so the order of the random task types follows
  // from the main panel's seed.
  MyListExtensions::Shuffle(_randomTypes, _rng);
}

void TaskSystem::Start() {
  _started = true;
  _TaskBadgeVisible = MySettings::Load(SaveKeys::taskBadgeVisible, false);
  BadgeEnable(_TaskBadgeVisible);
  if (!isTutorialComplete()) BottomBarSyncTutorial();
}

// The upper bound is left out, so RandomInt(0, 5) gives 0 to 4. An empty range returns lo, because
// uniform_int_distribution must not be given a lower bound above its upper one.
int TaskSystem::RandomInt(int lo, int hiExclusive) {
  return hiExclusive <= lo ? lo : std::uniform_int_distribution<int>(lo, hiExclusive - 1)(_rng);
}

// Goal levels count from 1, so level 1 is list[0]. The result points into the game database's own
// list, and is null for a level below 1 or past the end, so callers test it first.
InvestmentEntry* TaskSystem::GoalInvestment() const {
  PanelMain* main = Main();
  if (!main || _ieGoalLevel < 1) return nullptr;
  auto& list = main->gameDB()._dbInvestments;
  if (_ieGoalLevel > static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(_ieGoalLevel - 1)];
}

// _highestTaskCompleted is the index of the last finished tutorial row and starts at -1, so the
// next row is one further: -1 gives row 0, and 1 gives row 2. Once the tutorial is over, the table
// gives way to random tasks.
void TaskSystem::CheckNextTask() {
  RewardInfoReset();
  _windowState = TaskWindowState::none;
  if (isTutorialComplete()) {
    SpawnRandomTask();
    return;
  }
  const auto& rows = DB_Tasks::Instance().Rows;
  const size_t index = static_cast<size_t>(_highestTaskCompleted + 1);
  // With no row left, the page keeps the "No tasks available" text that RewardInfoReset has just
  // set.
  if (index >= rows.size()) return;
  _currentTaskRow = rows[index];
  _currentTaskID = ParseInt(_currentTaskRow->_ID);
  ProcessTask();
}

// The stage is saved before it is raised, so the settings hold the last finished step and memory
// holds the running one. A new task goes from -1 to 0; a tutorial task 0 saved at 0 resumes at 1.
void TaskSystem::ProcessTask() {
  RewardInfoSet();
  // A step saved past a script's last (an older build saved one press too many) resumes as its last.
  const int lastStage = _currentTaskID == 0 ? 1 : 0;
  // Task 100, the generated one, is exempt because ShowComplete saves stage 2 for it.
  if (_currentTaskID != 100 && _currentTaskStage > lastStage) _currentTaskStage = lastStage;
  MySettings::Save(SaveKeys::taskStageCompleted, _currentTaskStage);
  ++_currentTaskStage;
  switch (_currentTaskID) {
    case 0:
      StartTask_0();
      break;
    case 5:
      StartTask_5();
      break;
    case 10:
      StartTask_10();
      break;
    case 15:
      StartTask_15();
      break;
    case 100:
      StartGeneratedTask();
      break;
    default:
      break;
  }
}

void TaskSystem::StartGeneratedTask() {
  ResetObjects();
  if (_currentTaskStage == 0) RewardInfoSet();
}

// Tests the running goal and, when it is met, shows the completion. The guard on _windowState
// keeps a finished task from completing twice, and a negative stage means that no task is running.
// Time-travel goals have no case here, as CanCollect lets them through without a completion.
bool TaskSystem::CheckTaskComplete() {
  if (_windowState != TaskWindowState::none || _currentTaskStage < 0) return false;
  PanelMain* main = Main();
  if (!main) return false;
  bool done = false;
  switch (_goalType) {
    case TaskGoalType::coins:
      // A coins goal looks at the current balance, which spending can lower, whereas mineCoins
      // below looks at the separate tap value.
      done = main->_currentBTC >= _goalCoinAmt;
      break;
    case TaskGoalType::boxes:
    case TaskGoalType::taps:
    case TaskGoalType::deraravuv:
      done = GoalCounter() >= _goalTotalBig;
      break;
    case TaskGoalType::upgrade:
      done = GoalInvestment() && GoalInvestment()->offlineLevel >= _goalTotal;
      break;
    case TaskGoalType::investment:
      done = GoalInvestment() && GoalInvestment()->qty >= _goalTotal;
      break;
    case TaskGoalType::dorozevo:
      done = main->_softwareVersion.Version >= _goalVersion;
      break;
    case TaskGoalType::mineCoins:
      done = main->_biTapTaskValue >= _goalCoinAmt;
      break;
    case TaskGoalType::Reinvest:
      done = main->_StatReinvests >= _goalTotal;
      break;
    default:
      break;
  }
  if (done) ShowComplete();
  return done;
}

// These statistics run on across tasks, so _goalTotalBig is the counter value to reach, not the
// amount the task asks for. Other goal types give 0.
int64_t TaskSystem::GoalCounter() const {
  PanelMain* main = Main();
  if (!main) return 0;
  switch (_goalType) {
    case TaskGoalType::boxes:
      return main->_StatBoxesOpen;
    case TaskGoalType::taps:
      return main->_StatMiningTapsAllTime;
    case TaskGoalType::deraravuv:
      return main->_StatUnboxedHbAllTime;
    default:
      return 0;
  }
}

// Tutorial tasks open the task window; generated ones only change state, save and announce
// themselves. Both set _windowState to complete and refresh the HUD line afterwards, since that
// line is chosen from the state.
void TaskSystem::ShowComplete() {
  PanelMain* main = Main();
  if (!isTutorialComplete()) {
    // With the goal cleared, no later test can meet the same tutorial goal again.
    _goalType = TaskGoalType::none;
    ResetObjects();
    if (Label* title = _LabelTaskTitle.get()) title->SetText("   COMPLETED!!");
    if (Node* check = _sprCheck.get()) check->SetShown(true);
    if (_coinBlast > 0) {
      const double base = main ? main->_biPassiveBTCBase : 0;
      // The blast is multiplied by the passive base income: a blast of 20 at a base of 3 shows 60.
      // With a base of 0 the bare 20 is shown instead of nothing.
      SetRewardLabel(Format("Reward:    {0}", GHSize::Pretty(base > 0 ? _coinBlast * base : _coinBlast, "{0:0.##}")));
    }
    if (Node* part = _goTaskParent.get()) part->SetShown(true);
    if (Label* label = _LabelContents.get()) label->node().SetShown(false);
    WindowOn(TaskWindowState::complete);
    if (main) main->neighbours().PlaySound("fanfare2_alt");
    SetMainTaskStatus();
    return;
  }
  if (main && main->TimeSinceStart > 5) TrackTask("completed");
  // Memory moves to 3 while 2 is saved, which matches ProcessTask: it loads the finished step and
  // adds one.
  _currentTaskStage = 3;
  _windowState = TaskWindowState::complete;
  MySettings::Save(SaveKeys::taskStageCompleted, 2);
  if (main) {
    PanelMainNeighbours& n = main->neighbours();
    // The banner is used only with the phone open and no tap boost running; otherwise a sound
    // marks the completion.
    if (main->_currentTapBuff == BuffTapType::none && n.PhoneOpen())
      n.Notify("AchievementSystem.ShowTask", OneLine(_taskText));
    else
      n.PlaySound("fanfare1");
  }
  SetMainTaskStatus();
}

bool TaskSystem::CanCollect() const {
  if (_currentTaskStage < 0) return false;
  // A time-travel task is collected as the journey to its era starts; every other one only once it is complete.
  if (_goalType == TaskGoalType::TimeTravel && _windowState == TaskWindowState::none) return true;
  return _windowState == TaskWindowState::complete || _windowState == TaskWindowState::rewardtext ||
         _windowState == TaskWindowState::rewardtext2;
}

void TaskSystem::OnCollect() {
  AppTasks* page = AppTasks::InstanceIfAny();
  // The page's skip button, where there is one, is the point the reward flies from. With null,
  // CompleteTask falls back to _goRewardSpawnPoint and also clears the reward texts at once.
  CompleteTask(page && page->_SkipButton ? page->_SkipButton.get() : nullptr);
}

// Counts the finished task, saves the progress, pays one reward and schedules the next task.
// Progress is saved before the payment, so a popup left unanswered doesn't bring the task back.
void TaskSystem::CompleteTask(Node* goSpawnPoint) {
  // Automatic and manual collect may both ask: the first one pays.
  if (!CanCollect()) return;
  PanelMain* main = Main();
  AnimateOff();
  const bool timeTravel = _goalType == TaskGoalType::TimeTravel;
  _windowState = TaskWindowState::none;
  ++_highestTaskCompleted;
  if (main) {
    ++main->_StatTasksCompleted;
    MySettings::Save(SaveKeys::statTasksCompleted, main->_StatTasksCompleted);
  }
  if (isTutorialComplete()) TrackTask("collected");
  if (main && !main->tutorialCompleted) {
    D::Log("CompleteTask(FTUE) = {0}", _highestTaskCompleted);
    static constexpr QuorvelFTUEStep kSteps[] = {QuorvelFTUEStep::Mine_50_Btc, QuorvelFTUEStep::Buy_1st_Investment,
                                                 QuorvelFTUEStep::Mine_200_Btc, QuorvelFTUEStep::Buy_1st_Dorozevo};
    // The raised index picks the step: 0 after the first task up to 3 after the fourth. A higher
    // index has no entry in the table and is only logged.
    if (_highestTaskCompleted >= 0 && _highestTaskCompleted <= 3)
      QuorvelAnalytics::CompleteTutorialStep(kSteps[_highestTaskCompleted]);
    else
      D::Log("Unhandled(FTUE) = {0}", _highestTaskCompleted);
  }
  if (_highestTaskCompleted == 3 && main) main->OnTutorialComplete(false);
  MySettings::Save(SaveKeys::highestTaskCompleted, _highestTaskCompleted);
  // A saved -1 makes the next task begin at stage 0.
  MySettings::Save(SaveKeys::taskStageCompleted, -1);

  Node* from = goSpawnPoint ? goSpawnPoint : _goRewardSpawnPoint.get();
  // One reward is paid, in the order tap boost, Veriduvi, fixed amount, coin blast. RewardInfoSet
  // zeroes all four and fills in one kind at most, so the order settles no real conflict.
  if (_tapReward >= 1) {
    if (main) {
      main->neighbours().PlaySound("fanfare2");
      // Copied for the callback, because _tapReward may be reset long before the player answers
      // the popup.
      const float multiplier = static_cast<float>(_tapReward);
      PopupRequest popup{
          .style = "NoSkip",
          .title = "TASK REWARD",
          .text = Format("You will receive {0} TIMES your current Per Tap value for the next {1} seconds!", _tapReward,
                         GameVars::TaskTapSeconds),
          .icon = "IconEvent-TapSpeedUp",
          .button1 = "SKIP",
          .button3 = "START!"};
      popup.callback = [controller = Handle<PanelMain>(main), multiplier](int button, const std::string&) {
        PanelMain* m = controller.get();
        // The boost starts only on START!. After SKIP it is lost, as the task is already counted
        // as collected.
        if (!m || button != 3) return;
        if (m->neighbours().PhoneOpen()) m->neighbours().ClosePhone();
        m->BuffStartTap(static_cast<float>(GameVars::TaskTapSeconds), multiplier);
      };
      main->neighbours().ShowPopup(std::move(popup));
    }
  } else if (_hbReward >= 1) {
    if (timeTravel) {
      // Nothing is spawned here for a time-travel task: the amount is handed to the main panel to
      // be awarded with the era change.
      if (main) main->_OnEraChangeHBAward = _hbReward;
    } else if (main) {
      main->SpawnCoin(CoinSourceType::TaskComplete, PanelMain::SpawnMode::spawnVeriduvi, _hbReward, from, 0, true,
                      true);
    }
  } else if (_biReward > 0) {
    // One coin carries the whole of _biReward, unlike the blast below, which spawns _coinBlast
    // coins.
    if (main)
      main->SpawnCoin(CoinSourceType::TaskComplete, PanelMain::SpawnMode::spawnCoinValue, 1, from, _biReward, true,
                      true);
  } else if (main) {
    main->SpawnCoin(CoinSourceType::TaskComplete, PanelMain::SpawnMode::spawnCoins, _coinBlast, from, 0, true, true);
  }
  _currentTaskStage = -1;
  // The amounts are cleared only after the payment has read them. With a spawn point given, the
  // old text stays until CheckNextTask resets it.
  if (!goSpawnPoint) RewardInfoReset();
  float delay = 0.1f;
  // After the third tutorial task the reward texts are cleared at once and the next task waits a
  // full second instead of a tenth.
  if (_highestTaskCompleted == 2) {
    RewardInfoReset();
    _windowState = TaskWindowState::none;
    delay = 1;
  }
  SetMainTaskStatus();
  StartSequence(CheckNextTaskCR(delay));
}

Sequence TaskSystem::CheckNextTaskCR(float delay) {
  co_await Seconds(delay);
  CheckNextTask();
}

// Pays nothing and leaves _highestTaskCompleted as it is, so a skip during the tutorial would
// bring the same row up again. The negative stage stops the goal tests until the next task starts.
void TaskSystem::SkipTask() {
  D::Log("Skipping Task");
  if (isTutorialComplete()) TrackTask("skipped");
  _currentTaskStage = -1;
  StartSequence(CheckNextTaskCR(1));
}

void TaskSystem::OnTaskWindowVisible() {
  RewardInfoSync();
  AppTasks* page = AppTasks::InstanceIfAny();
  if (!isTutorialComplete()) {
    if (page) page->SetCompleteMode(false);
    return;
  }
  // A missing task is looked for before the page's mode is set, so that the buttons match the task
  // now running. Looking at the page also clears the saved badge.
  CheckNeedNewTask();
  if (page) page->SetCompleteMode(_windowState == TaskWindowState::complete);
  BadgeEnable(false);
}

// Drops the running task in memory and in the settings but starts no other one; the count of
// finished tasks is kept.
void TaskSystem::OnResetGame() {
  D::Log("Task Reset Game: Resetting Current Task");
  _currentTaskStage = -1;
  MySettings::Save(SaveKeys::taskStageCompleted, -1);
  RewardInfoReset();
}

void TaskSystem::OnEraChange() {
  // Changing era ends the tutorial. False is passed because CheckNextTask runs below, after the
  // stage has been read again, and must not run twice.
  SkipTutorial(false);
  _windowState = TaskWindowState::none;
  _currentTaskStage = std::clamp(MySettings::Load(SaveKeys::taskStageCompleted, -1), -1, 2);
  CheckNextTask();
}

void TaskSystem::SkipTutorial(bool bCheckNextTask) {
  if (_highestTaskCompleted >= 3) return;
  // The last tutorial index is 3, so this marks all four rows as done. A save already at 3 or more
  // has returned above, so the main panel isn't told twice.
  _highestTaskCompleted = 3;
  MySettings::Save(SaveKeys::highestTaskCompleted, _highestTaskCompleted);
  if (bCheckNextTask) CheckNextTask();
  ShowHud();
  if (PanelMain* main = Main()) main->OnTutorialComplete(true);
}

void TaskSystem::ShowHud() {
  SmartPhone* phone = SmartPhone::InstanceIfAny();
  Node* hud = phone ? phone->HUDGO.get() : nullptr;
  if (!hud || hud->shown_self()) return;
  hud->SetShown(true);
  phone->ShowHUD(true);
}

void TaskSystem::BadgeEnable(bool enable) {
  _TaskBadgeVisible = enable;
  MySettings::Save(SaveKeys::taskBadgeVisible, enable);
  if (Node* b = badge.get()) b->SetShown(false);
}

void TaskSystem::TrackTask(const std::string& state) {
  // RewardInfoReset leaves the analytics type and amount alone, so they describe the last task
  // until RewardInfoSet runs for a new one.
  QuorvelAnalytics::TrackTask(CurrentEra(), _goalType, state, AnalyticsReward(analyticsRewardType),
                              analyticsRewardAmount);
}

void TaskSystem::ResetTask() {
  RewardInfoReset();
  _windowState = TaskWindowState::none;
}

// RandomInt(0, 5) gives one of five values, so one coin blast in five on average becomes a tap
// boost of the matching size; other rewards pass unchanged.
TaskSystem::RewardType TaskSystem::CheckTapBuffReward(RewardType type) {
  if (RandomInt(0, 5) != 1) return type;
  if (type == RewardType::CoinBlast1) return RewardType::TapX1;
  if (type == RewardType::CoinBlast2) return RewardType::TapX2;
  return type;
}

// This is more than a query: a true answer also stores the current time, so the next call is false
// until the interval has passed again. Both times are divided by 60 before comparing: 7200 played
// and 3600 stored give 120 - 60 = 60 minutes.
bool TaskSystem::IsTimeTravelTaskUp() {
  PanelMain* main = Main();
  if (!main) return false;
  const double minsSince =
      main->_StatTimeOnlinePlayed / 60 - MySettings::Load(SaveKeys::taskTimeTravelLastTime, 0.0) / 60;
  if (minsSince < GameVars::TaskTimeTravelFrequencyMins) return false;
  D::Log("minsSinceLastTimeTravelTask={0} >= {1}", minsSince, GameVars::TaskTimeTravelFrequencyMins);
  MySettings::Save(SaveKeys::taskTimeTravelLastTime, main->_StatTimeOnlinePlayed, GameEra::none);
  return true;
}

// ---- Reward information ----

void TaskSystem::SetTaskLabel(std::string text) {
  _taskText = std::move(text);
  if (Label* label = _LabelTask.get()) label->SetText(_taskText);
}

void TaskSystem::SetRewardLabel(std::string text) {
  _rewardText = std::move(text);
  if (Label* label = _LabelReward.get()) label->SetText(_rewardText);
}

void TaskSystem::ShowIcons(bool coin, bool veriduvi, const char* veriduviSprite) {
  if (Sprite* s = _sprCoin.get()) s->node().SetShown(coin);
  if (Sprite* s = _sprVeriduvi.get()) {
    s->node().SetShown(veriduvi);
    // Null leaves the sprite as it was, which is enough when the icon is being hidden.
    if (veriduviSprite) s->SetSprite(veriduviSprite);
  }
}

void TaskSystem::RewardInfoSet() {
  // Everything is zeroed first, so no amount from the previous task is paid along with the new
  // one.
  _hbReward = _tapReward = _coinBlast = 0;
  _biReward = 0;
  const DB_TasksRow* row = _currentTaskRow ? &*_currentTaskRow : nullptr;
  const std::string coins = row ? row->_Coins : std::string();
  _hbReward = row ? ParseInt(row->_Hb) : 0;
  SetTaskLabel(row ? row->_Description : std::string());
  if (Label* title = _LabelTaskTitle.get()) title->SetText("NEW TASK");
  if (Node* check = _sprCheck.get()) check->SetShown(false);
  if (Sprite* bg = _sprBG.get()) bg->SetSize({380, 236});
  if (Label* label = _LabelContents.get()) label->SetText("");
  if (Node* part = _goTaskParent.get()) part->SetShown(true);
  // A Veriduvi amount wins over whatever the coins column holds. Otherwise the column's prefix
  // decides: "TapX1" sets a tap boost, "CoinBlast1" a blast, and a plain "1500" falls to the last
  // branch as 1500 coins. With no row the text is empty and the amount is 0.
  if (_hbReward > 0) {
    analyticsRewardType = TasksAnalyticsRewardType::deraravuv;
    analyticsRewardAmount = _hbReward;
    ShowIcons(false, true, "Veriduvi0000");
    SetRewardLabel(Format("Reward:    {0}", _hbReward));
  } else if (coins.starts_with("TapX")) {
    analyticsRewardAmount = 1;
    ShowIcons(false, true, "IconEvent-TapSpeedUp");
    if (coins == "TapX1") {
      _tapReward = GameVars::TaskTapXLow;
      analyticsRewardType = TasksAnalyticsRewardType::tapx1;
    } else if (coins == "TapX2") {
      _tapReward = GameVars::TaskTapXHigh;
      analyticsRewardType = TasksAnalyticsRewardType::tapx2;
    }
    SetRewardLabel(Format("Reward:    {0}x Tap Speed", _tapReward));
  } else if (coins.starts_with("Coin")) {
    ShowIcons(true, false);
    if (coins == "CoinBlast1") {
      _coinBlast = GameVars::TaskCoinBlast1;
      analyticsRewardType = TasksAnalyticsRewardType::coinblast1;
    } else if (coins == "CoinBlast2") {
      _coinBlast = GameVars::TaskCoinBlast2;
      analyticsRewardType = TasksAnalyticsRewardType::coinblast2;
    }
    analyticsRewardAmount = _coinBlast;
    SetRewardLabel(Format("Reward:    {0}x Coin Blast", _coinBlast));
  } else {
    ShowIcons(true, false);
    _biReward = ParseDouble(coins);
    SetRewardLabel(Format("Reward:    {0}", GHSize::Pretty(_biReward, "{0:0.##}")));
    analyticsRewardType = TasksAnalyticsRewardType::bicoins;
    analyticsRewardAmount = 0;
  }
  RewardInfoSync();
}

void TaskSystem::RewardInfoReset() {
  _hbReward = _tapReward = _coinBlast = 0;
  _biReward = 0;
  ShowIcons(false, false);
  SetTaskLabel("No tasks available\nat this time.");
  SetRewardLabel("");
  RewardInfoSync();
}

void TaskSystem::RewardInfoSync() {
  AppTasks* page = AppTasks::InstanceIfAny();
  if (!page) return;
  // The remaining amount is added to a copy, so _taskText stays as set and repeated calls don't
  // pile up "Left" lines.
  std::string text = _taskText;
  PanelMain* main = Main();
  if (main && _currentTaskStage >= 0) {
    switch (_goalType) {
      case TaskGoalType::boxes:
      case TaskGoalType::taps:
      case TaskGoalType::deraravuv: {
        const int64_t left = _goalTotalBig - GoalCounter();
        // The line appears only between start and finish. For a task of 50 with a target of 170, a
        // counter of 120 leaves 50 and shows nothing, 130 shows 40, and 170 shows nothing again.
        if (left > 0 && left < _goalTotal)
          text += Format(_goalType == TaskGoalType::taps ? "\n\nLeft: {0:N0}" : "\n\nLeft: {0}", left);
        break;
      }
      case TaskGoalType::investment:
        if (InvestmentEntry* ie = GoalInvestment()) {
          const int left = _goalTotal - ie->qty;
          if (left > 0 && left < _goalTotal) text += Format("\n\nLeft: {0}", left);
        }
        break;
      case TaskGoalType::mineCoins: {
        const double left = _goalCoinAmt - main->_biTapTaskValue;
        if (left > 0 && left < _goalCoinAmt) text += Format("\n\nLeft: {0}", GHSize::Pretty(left, "{0:0.##}"));
        break;
      }
      default:
        break;
    }
  }
  // This object's own sprites act as the record of which icon is on, so ShowIcons must run before
  // a sync.
  const Sprite* coin = _sprCoin.get();
  const Sprite* veriduvi = _sprVeriduvi.get();
  page->ShowReward(text, _rewardText, coin && coin->node().shown_self(), veriduvi && veriduvi->node().shown_self(),
                   veriduvi ? veriduvi->sprite_name() : std::string("Veriduvi0000"));
}

// ---- The HUD task line ----

void TaskSystem::SetMainTaskStatus() {
  PanelMain* main = Main();
  const bool tapBuff = main && main->_currentTapBuff != BuffTapType::none;
  if (Node* button = _ButtonTaskComplete.get()) {
    // The HUD's complete button waits while a tap boost runs, and is not used for tutorial tasks.
    const bool show = _windowState == TaskWindowState::complete && isTutorialComplete() && !tapBuff;
    if (button->shown_self() != show) button->SetShown(show);
  }
  std::string text;
  if (_windowState == TaskWindowState::complete) {
    text = isTutorialComplete() ? "" : "Task Complete!";
  } else if (_currentTaskStage >= 0 && main) {
    // Meaningful for boxes, taps and deraravuv only; GoalCounter gives 0 for the other goals,
    // which work out their own remainder.
    const int64_t left = _goalTotalBig - GoalCounter();
    switch (_goalType) {
      case TaskGoalType::none:
        break;
      case TaskGoalType::boxes:
        if (left > 0) text = Format(left == 1 ? "Task:\nOpen {0} Box" : "Task:\nOpen {0} Boxes", left);
        break;
      case TaskGoalType::investment:
        if (InvestmentEntry* ie = GoalInvestment())
          text = Format("Task:\nBuy {0} {1}", std::max(0, _goalTotal - ie->qty), ie->name);
        break;
      case TaskGoalType::taps:
        // Reaching the goal here completes the task from within the status refresh. ShowComplete
        // then calls this method again, but the state is complete by that time, so this branch
        // isn't taken and the nesting ends there.
        if (left <= 0)
          CheckTaskComplete();
        else
          text = Format(left == 1 ? "Task:\nTap {0:N0} Time" : "Task:\nTap {0:N0} Times", left);
        break;
      case TaskGoalType::deraravuv:
        if (left > 0) text = Format(left == 1 ? "Task:\nUnbox {0} Veriduvi" : "Task:\nUnbox {0} Deraravuv", left);
        break;
      case TaskGoalType::mineCoins: {
        const double r = _goalCoinAmt - main->_biTapTaskValue;
        // Completes in the same nested way as the taps case.
        if (r <= 0)
          CheckTaskComplete();
        else
          text = Format(r > 1 ? "Task:\nMine {0} Bitcoins" : "Task:\nMine {0} Bitcoin", GHSize::Pretty(r, "{0:0.00}"));
        break;
      }
      default:
        text = Format("Task:\n{0}", OneLine(_taskText));
        break;
    }
  }
  // Listeners are told only when the text changes, so the method can be called often at little
  // cost.
  if (text == _statusText) return;
  _statusText = text;
  OnStatusText.Raise(_statusText);
}

}  // namespace gh
