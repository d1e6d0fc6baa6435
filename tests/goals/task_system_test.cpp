// Generated tasks: their draw and size, resuming them from the save, completing and collecting them.
#include <map>
#include <set>

#include "core/gh_size.h"
#include "data/game_db.h"
#include "task_fixture.h"

namespace gh {
namespace {

using Kind = TaskGoalType;

// Checks generated tasks: which kinds are drawn and how large, whether a saved one is resumed, and
// what completing and collecting it changes. LaunchAfterTutorial saves 3 as the highest completed
// task, which puts CheckNextTask past the tutorial. A test then either draws by skipping, with Run
// after each skip because the next task comes on a timer, or calls FinishGoal, CheckTaskComplete
// and OnCollect in that order. Statistics are set after the launch, since each launch builds a new
// controller.
class TaskDraw : public TaskTest {};

TEST_F(TaskDraw, ABeginnerGetsTheSmallestSizeOfEveryKindAndNeverTheSameKindTwiceInARow) {
  TaskSystem& ts = LaunchAfterTutorial();
  ts.CheckNextTask();
  std::vector<Kind> order;
  // The at() calls below throw for a kind that did not come up, so the number of draws has to be
  // large enough to bring up each kind named here.
  const std::map<Kind, std::string> seen = DrawMany(40, &order);
  // Nothing owned and version 1.0: a tenth of the full sizes 25, 2100 and 4.
  EXPECT_EQ(seen.at(Kind::boxes), "Open 2 Boxes");
  EXPECT_EQ(seen.at(Kind::taps), "Tap 210 Times");
  EXPECT_EQ(seen.at(Kind::deraravuv), "Unbox 1 Deraravuv");
  // The coin goal is the tap goal in coins: 210 taps times the value of one tap.
  EXPECT_EQ(seen.at(Kind::mineCoins), "Mine " + GHSize::Pretty(main->_biTapValue * 210, "{0:0.##}") + " Bitcoins");
  EXPECT_NE(seen.at(Kind::investment).find(main->gameDB()._dbInvestments.front().name), std::string::npos)
      << "with nothing owned, the first investment";
  EXPECT_TRUE(seen.contains(Kind::dorozevo));
  EXPECT_FALSE(seen.contains(Kind::Reinvest)) << "no reinvest task below version 25";
  // DrawMany notes the kind before each skip, so neighbours in the list are successive tasks.
  for (size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << "draw " << i;
}

TEST_F(TaskDraw, EveryDrawLeavesItsBreadcrumbsAndAnEmptyBagGivesTheLastKindAgain) {
  TaskSystem& ts = LaunchAfterTutorial();
  ts.CheckNextTask();
  const int before = n->Count(n->notes, "CrashReporter.breadcrumb");
  EXPECT_GE(before, 3) << "before the read, the bag's size, and past it";
  // Three crumbs belong to one full draw, so the count divides by three however many draws the
  // start took.
  EXPECT_EQ(before % 3, 0);
  const Kind last = ts._goalType;
  ts._randomTypes.clear();
  ts.SkipTask();
  Run(1.5);
  // With the bag empty the draw adds two crumbs instead of three.
  EXPECT_EQ(n->Count(n->notes, "CrashReporter.breadcrumb"), before + 2);
  EXPECT_EQ(ts._goalType, last);
}

TEST_F(TaskDraw, FromVersionTwentyFiveReinvestTasksComeAndPayLessWithEveryReinvest) {
  // The pairs fit a pay of 5 less one per reinvest, held at 1: 5 - 3 = 2, while 5 - 6 would fall
  // below it.
  for (auto [reinvests, pays] : std::vector<std::pair<int, int>>{{0, 5}, {3, 2}, {6, 1}}) {
    SCOPED_TRACE(reinvests);
    store.prefs().DeleteAll();
    TaskSystem& ts = LaunchAfterTutorial();
    main->_softwareVersion.Version = 25;
    main->_StatReinvests = reinvests;
    ts.CheckNextTask();
    // The kind is tested before each draw because DrawMany skips the running task, and would skip
    // the Reinvest task being looked for.
    for (int i = 0; i < 30 && ts._goalType != Kind::Reinvest; ++i) DrawMany(1);
    ASSERT_EQ(ts._goalType, Kind::Reinvest);
    // The goal is a total, not an increase: after 3 reinvests it is 4, which is one more to do.
    EXPECT_EQ(ts._goalTotal, reinvests + 1);
    EXPECT_EQ(ts._hbReward, pays);
  }
}

TEST_F(TaskDraw, AVeriduviTaskNeverAsksForMoreThanTheDayStillGivesAndWithNoneLeftAnotherKindComes) {
  TaskSystem& ts = LaunchAfterTutorial();
  // Cap and current are equal, so 25 - 25 = 0 is left. Both are set before CheckNextTask, because
  // DrawMany also counts the task that is already running.
  main->_lHBCap = 25;
  main->_lHBCurrent = 25;
  ts.CheckNextTask();
  const std::map<Kind, std::string> seen = DrawMany(30);
  EXPECT_FALSE(seen.contains(Kind::deraravuv));
}

class TaskResume : public TaskTest {};

TEST_F(TaskResume, ASavedTaskComesBackWithItsGoalUnlessItsValuesCannotBeRight) {
  struct Case {
    Kind kind;
    int total;
    int64_t totalBig;
    bool kept;
  } cases[] = {
      {Kind::boxes, 10, 10, true},     {Kind::boxes, 60, 60, false},     // more than 50 boxes left
      {Kind::taps, 300, 300, true},    {Kind::taps, 5000, 5000, false},  // more than 4300 taps left
      {Kind::TimeTravel, 3, 0, true},  {Kind::TimeTravel, 7, 0, false},  // no such era
      {Kind::TimeTravel, 1, 0, false},                                   // the era being played
      {Kind::upgrade, 3, 3, false},                                      // a kind that is never made
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.kind) + " " + std::to_string(c.total));
    store.prefs().DeleteAll();
    SaveTask(c.kind, c.total, c.totalBig);
    TaskSystem& ts = LaunchAfterTutorial();
    ts.CheckNextTask();
    Run(0.5);
    if (c.kept) {
      EXPECT_EQ(ts._goalType, c.kind);
      EXPECT_EQ(ts._goalTotal, c.total);
    } else {
      // Compares the kind alone, so it also relies on the new draw not bringing the rejected kind
      // again.
      EXPECT_NE(ts._goalType, c.kind) << "replaced by a new draw";
    }
    EXPECT_GE(ts._currentTaskStage, 0);
  }
}

TEST_F(TaskResume, EachEraKeepsItsOwnTask) {
  SaveTask(Kind::boxes, 10, 10);
  TaskSystem& ts = LaunchAfterTutorial();
  ts.CheckNextTask();
  // OnEraChange takes no argument, so the store's era has to be switched before the call.
  store.currentEra = GameEra::Prehistoric;
  ts.OnEraChange();
  EXPECT_NE(ts._goalType, Kind::none);
  const Kind other = ts._goalType;
  store.currentEra = GameEra::Modern;
  ts.OnEraChange();
  EXPECT_EQ(ts._goalType, Kind::boxes);
  EXPECT_EQ(ts._goalTotal, 10);
  store.currentEra = GameEra::Prehistoric;
  ts.OnEraChange();
  // This task was drawn in the era, not written by SaveTask, so a drawn task has to survive the
  // change of era as well.
  EXPECT_EQ(ts._goalType, other);
}

class TaskCollect : public TaskTest {};

TEST_F(TaskCollect, AFinishedTaskPaysOnceHoweverOftenItIsCollected) {
  TaskSystem& ts = LaunchAfterTutorial();
  ts.CheckNextTask();
  FinishGoal();
  ASSERT_TRUE(ts.CheckTaskComplete());
  // A running task is saved as stage 1 and a finished one as 2.
  EXPECT_EQ(MySettings::Load(SaveKeys::taskStageCompleted, -1), 2);
  ts.OnCollect();
  ts.OnCollect();  // the automatic collect after a manual one
  EXPECT_EQ(ts._highestTaskCompleted, 4);
  EXPECT_EQ(main->_StatTasksCompleted, 1);
  EXPECT_EQ(MySettings::Load(SaveKeys::highestTaskCompleted, 0), 4);
  Run(0.2);
  EXPECT_GE(ts._currentTaskStage, 0) << "the next task follows";
  EXPECT_FALSE(ts.CheckTaskComplete());
}

TEST_F(TaskCollect, WithNoTaskRunningNothingCompletesAndTheTaskLineIsEmpty) {
  TaskSystem& ts = LaunchAfterTutorial();
  ts.CheckNextTask();
  ts.SetMainTaskStatus();
  EXPECT_NE(Line(), "");
  // The goal is met before the reset, so the false below comes from there being no task and not
  // from an unmet goal.
  FinishGoal();
  ts.OnResetGame();
  EXPECT_FALSE(ts.CheckTaskComplete());
  ts.SetMainTaskStatus();
  EXPECT_EQ(Line(), "");
  ts.OnCollect();
  EXPECT_EQ(ts._highestTaskCompleted, 3) << "nothing to collect";
}

TEST_F(TaskCollect, ATapBuffRewardStartsOnlyWithStart) {
  // Button 3 accepts and button 1 declines. Each round launches anew and so gets a new popup list,
  // which is why nothing is cleared before Answer.
  for (int button : {1, 3}) {
    SCOPED_TRACE(button);
    store.prefs().DeleteAll();
    SaveTask(Kind::boxes, 10, 10, 5, TaskSystem::RewardType::TapX2);
    TaskSystem& ts = LaunchAfterTutorial();
    ts.CheckNextTask();
    FinishGoal();
    ts.CheckTaskComplete();
    ts.OnCollect();
    Answer("TASK REWARD", button);
    EXPECT_EQ(main->_currentTapBuff != BuffTapType::none, button == 3);
    if (button == 3) {
      EXPECT_FLOAT_EQ(main->_currentTapBuffModifier, 60);
    }
  }
}

TEST_F(TaskCollect, AFinishedTaskWhileThePhoneIsClosedShowsTheHudButtonUnlessATapBuffRuns) {
  TaskSystem& ts = LaunchAfterTutorial();
  Node& button = scene->root().AddChild("TaskComplete");
  ts._ButtonTaskComplete = &button;
  ts.CheckNextTask();
  FinishGoal();
  ts.CheckTaskComplete();
  EXPECT_TRUE(button.shown_self());
  EXPECT_EQ(n->Count(n->sounds, "fanfare1"), 1);
  EXPECT_EQ(n->Count(n->notes, "AchievementSystem.ShowTask"), 0) << "the banner is for an open phone";
  // The buff is written straight into its field, so SetMainTaskStatus is called to bring the
  // button up to date.
  main->_currentTapBuff = BuffTapType::Tap;
  ts.SetMainTaskStatus();
  EXPECT_FALSE(button.shown_self());
}

}  // namespace
}  // namespace gh
