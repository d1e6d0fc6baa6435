// The player's current task: the four scripted tutorial tasks first, then one generated task at a time, each era
// keeping its own. It tests the goal once a second and after the actions that can finish one, pays the reward when
// the task is collected, writes the task line under the balance, and answers the tutorial gates the whole game asks
// (isTutorialComplete and friends). The tutorial side drives the floating task window on the play screen, points the
// hand at the one button a new player may press, and holds the bottom bar until the tutorial is done.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "data/tasks/db_tasks.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "goals/task_goal_type.h"

namespace gh {

class Button;
class Label;
class Node;
class Sprite;
struct InvestmentEntry;

// The state of the floating task window; generated tasks only use none and complete.
enum class TaskWindowState : int { none = 0, complete = 1, rewardtext = 2, task = 3, tutorial = 4, rewardtext2 = 5 };

// The bottom bar's buttons, in their order on the bar.
enum class BottomBarButtonType : int { Investments = 0, Upgrades = 1, Store = 2, TimeTravel = 3, Menu = 4, All = 100 };

// Where the tutorial may point the hand.
enum class TutorialClickButton : int {
  SmartPhone = 0,
  AppInvestments = 1,
  AppUpgrades = 2,
  LotteryTickets = 3,
  DorOzevo = 4,
  DorOzevoUpgrade = 5,
  TaskWindow = 6
};

enum class HandFlip : int { none = 0, horizontal = 1 };

class TaskSystem : public Singleton<TaskSystem> {
 public:
  enum class RewardType : int { none = 0, TapX1 = 1, TapX2 = 2, CoinBlast1 = 3, CoinBlast2 = 4 };
  enum class TasksAnalyticsRewardType : int {
    deraravuv = 0,
    coinblast1 = 1,
    coinblast2 = 2,
    tapx1 = 3,
    tapx2 = 4,
    bicoins = 5
  };

  void Setup() override;
  void Start() override;

  // ---- Tutorial gates ----
  bool isTutorialComplete() const { return _highestTaskCompleted > 2; }
  bool AllowItems() const { return isTutorialComplete(); }
  bool AllowRandomEvents() const { return isTutorialComplete(); }
  bool AllowDailySpin() const { return isTutorialComplete(); }

  // ---- Called from outside ----
  void CheckNextTask();
  void OnEraChange();
  void OnResetGame();
  void SkipTutorial(bool bCheckNextTask);
  bool CheckTaskComplete();
  void SetMainTaskStatus();
  void OnCollect();
  void SkipTask();
  void OnTaskWindowVisible();
  void BadgeEnable(bool enable);
  void BottomBarEnable(BottomBarButtonType type, bool isEnabled);
  void BottomBarSyncTutorial();
  // True while a forced click points the hand: the phone is then never closed for idleness.
  bool HandPointerShowing() const;
  bool CurrentTaskIsReinvest() const { return _goalType == TaskGoalType::Reinvest; }
  bool IsTapReward() const { return _tapReward >= 1; }
  // Without callers in the game; kept for the debug tools.
  void ResetTask();
  RewardType CheckTapBuffReward(RewardType type);
  bool IsTimeTravelTaskUp();

  // ---- The task window (tutorial) ----
  void Click_Window();
  void Event_OnPressDown();
  void WindowOn(TaskWindowState state);
  void WindowOff();
  void AnimateOff();
  void ResetObjects();
  void ShowRewardText(std::string text);
  void ShowRewardText2(std::string text);
  void TutorialForceClick(TutorialClickButton clickButton, HandFlip flip, bool bSkipDelay, std::function<void()> aDone);
  void TutorialResetButtons();

  // ---- State shared by the whole game ----
  int _highestTaskCompleted = -1;
  TaskGoalType _goalType = TaskGoalType::none;
  int _goalTotal = 0;
  int _hbReward = 0;
  int _tapReward = 0;
  bool _TaskBadgeVisible = false;

  // ---- State of the current task ----
  std::optional<DB_TasksRow> _currentTaskRow;
  int _currentTaskID = -1;
  int _currentTaskStage = -1;
  TaskWindowState _windowState = TaskWindowState::none;
  double _goalCoinAmt = 0;
  // The goal investment by its level: the era's list is rebuilt under us, so no entry is held.
  int _ieGoalLevel = -1;
  int64_t _goalTotalBig = 0;
  int _goalRewardTier = 0;
  RewardType _goalRewardType = RewardType::none;
  float _goalVersion = 0;
  double _biReward = 0;
  int _coinBlast = 0;
  int _currentRandomType = 0;
  std::vector<TaskGoalType> _randomTypes;
  TasksAnalyticsRewardType analyticsRewardType = TasksAnalyticsRewardType::bicoins;
  int analyticsRewardAmount = 0;
  std::string _taskText;  // the task label's text, which the Tasks page copies
  std::string _rewardText;
  // The HUD task line ("Task:\nOpen 2 Boxes", "Task Complete!" or empty), raised when it changes.
  std::string _statusText;
  Event<const std::string&> OnStatusText;

  // ---- Widgets, set by the play screen ----
  Handle<Node> _goParent, WindowFG, _goTaskParent, _sprCheck, _sprHandTap, _sprHandPoint, _goRewardSpawnPoint,
      _ButtonTaskComplete, badge;
  Handle<Sprite> _sprBG, _sprCoin, _sprVeriduvi;
  Handle<Label> _LabelContents, _LabelTaskTitle, _LabelTask, _LabelReward;
  Handle<Node> _tutorialInvestmentsApp, _tutorialUpgradesApp, _tutorialUpgradesDorozevo, _tutorialUpgradesUpgrade,
      _tutorialInvestmentsScroll, _tutorialUpgradesScroll;
  std::vector<Handle<Button>> _BottomBarButtons;
  // The first row of the Investments page, which only that page can name.
  std::function<Node*()> FindLotteryTicketsRow;
  bool _bAnimatingText = false;

  // The investment of the current goal in the era's list, or null.
  InvestmentEntry* GoalInvestment() const;

 private:
  // Tasks.
  void ProcessTask();
  void StartGeneratedTask();
  void SpawnRandomTask();
  void SpawnRandomTaskActual();
  void CheckNeedNewTask();
  double ScaleTask(double dMaxAt10);
  void SpawnBoxTask(bool bResume);
  void SpawnInvestmentTask(bool bResume);
  void SpawnDorozevoTask(bool bResume);
  void SpawnTapTask(bool bResume);
  void SpawnVeriduviTask(bool bResume);
  void SpawnMineCoinTask(bool bResume);
  void SpawnTimeTravelTask(bool bResume);
  void SpawnReinvestTask(bool bResume);
  // Runs the spawn of a kind; false for a kind that has none.
  bool RunSpawn(TaskGoalType kind, bool bResume);
  void PickRewardType(bool large);
  void BuildRow(const std::string& description, const std::string& hb = {});
  void FinishTaskCreation();
  void SaveGeneratedTask();
  void SpawnTaskReset(const std::string& reason);
  void GiveUpAndRedraw(const std::string& log);
  Sequence SpawnRandomTaskCR();
  Sequence CheckNextTaskCR(float delay);
  void ShowComplete();
  void CompleteTask(Node* goSpawnPoint);
  void RewardInfoSet();
  void RewardInfoReset();
  void RewardInfoSync();
  void TrackTask(const std::string& state);
  // Shows the HUD's bottom bar and slides it in, when it is hidden.
  void ShowHud();
  int64_t GoalCounter() const;
  bool CanCollect() const;

  // Tutorial.
  void StartTask_0();
  void StartTask_5();
  void StartTask_10();
  void StartTask_15();
  // Tasks 5 and 15: the task shown, then the hand on the bar's app button and on the page's row.
  void ShowThenForceClicks(BottomBarButtonType bar, TutorialClickButton app, TutorialClickButton row);
  void ShowRewardTextAs(TaskWindowState state, std::string text);
  Sequence AnimateTextCR(std::string text);
  Sequence TutorialForceClickCR(TutorialClickButton clickButton, HandFlip flip, bool bSkipDelay,
                                std::function<void()> aDone);
  Node* ForceClickTarget(TutorialClickButton clickButton);
  void DisarmForcedClick();
  void SetTaskLabel(std::string text);
  void SetRewardLabel(std::string text);
  void ShowIcons(bool coin, bool veriduvi, const char* veriduviSprite = nullptr);

  int RandomInt(int lo, int hiExclusive);
  std::mt19937 _rng;
  std::vector<Handle<Button>> _lDisabledButtons;
  // The armed forced click: its target and what runs when the player presses it.
  Handle<Button> _tutClick;
  std::function<void()> _tutClickDone;
  uint64_t _tutClickSerial = 0;
  // The window is on its way out: presses wait for the next window.
  bool _windowLeaving = false;
  bool _started = false;
};

}  // namespace gh
