// The tutorial's task window, its steps across a relaunch, and the forced clicks.
#include "task_fixture.h"

namespace gh {
namespace {

// Plays the scripted tutorial through the task window and compares the window, the step in memory
// and the step in the save. The save holds the last step done and _currentTaskStage the one being
// played, so the save is one behind: 1 saved goes with stage 2. Typing, the window's exit and the
// next task's delay move on through Run between the clicks. Tests that resume write the save
// before the launch.
class TutorialTasks : public TaskTest {
 protected:
  bool WindowUp() const { return tasks->_goParent->shown_self(); }
  int SavedStage() const { return MySettings::Load(SaveKeys::taskStageCompleted, -9); }
};

TEST_F(TutorialTasks, APressWhileTheWindowLeavesTakesNoStepAndTheGoalCountsOnceItHasGone) {
  TaskSystem& ts = LaunchTasks();
  ts.CheckNextTask();
  Run(0.3);
  ts.Click_Window();  // while typing: the text completes, no step
  EXPECT_EQ(ts._currentTaskStage, 0);
  ts.Click_Window();
  EXPECT_EQ(ts._windowState, TaskWindowState::task);
  ts.Click_Window();
  ts.Click_Window();  // the window is on its way out
  EXPECT_EQ(SavedStage(), 1);
  EXPECT_EQ(ts._currentTaskStage, 2);
  // 60 is enough for the goal, as the later check shows, so the first check fails because of the
  // window alone.
  main->_currentBTC = 60;
  EXPECT_FALSE(ts.CheckTaskComplete()) << "not while the window still shows";
  Run(0.6);
  EXPECT_FALSE(WindowUp());
  EXPECT_TRUE(ts.CheckTaskComplete());
  EXPECT_EQ(Line(), "Task Complete!");
}

TEST_F(TutorialTasks, TheLastWindowsExitDoesNotHideTheNextTasksWindow) {
  TaskSystem& ts = LaunchTasks();
  ts.CheckNextTask();
  // Two seconds let the text finish typing, so two clicks send the window away instead of three.
  Run(2);
  ts.Click_Window();
  ts.Click_Window();
  Run(1);
  main->_currentBTC = 60;
  ASSERT_TRUE(ts.CheckTaskComplete());
  ts.Click_Window();  // collects; the next task's window comes 0.1 s later, inside the exit
  Run(1);
  // The counter and the task ids are numbered differently: with the counter at 0, the next task
  // has id 5.
  EXPECT_EQ(ts._highestTaskCompleted, 0);
  EXPECT_EQ(ts._currentTaskID, 5);
  EXPECT_TRUE(WindowUp());
  EXPECT_EQ(ts._windowState, TaskWindowState::task);
}

TEST_F(TutorialTasks, AStepSavedBeyondAScriptsLastResumesAsItsLast) {
  // Task 5 (the first investment) with one step too many saved.
  MySettings::Save(SaveKeys::highestTaskCompleted, 0);
  MySettings::Save(SaveKeys::taskStageCompleted, 7);
  TaskSystem& ts = LaunchTasks();
  ts.CheckNextTask();
  // The script's last step is 1, so the saved 7 is brought back to 0, the value that resumes at 1.
  EXPECT_EQ(ts._currentTaskStage, 1);
  EXPECT_EQ(SavedStage(), 0);
  Investment(0).qty = 1;
  EXPECT_TRUE(ts.CheckTaskComplete()) << "the task goes on instead of locking the game";
}

TEST_F(TutorialTasks, ASavedCounterBelowTheStartCountsAsTheStart) {
  MySettings::Save(SaveKeys::highestTaskCompleted, -5);
  TaskSystem& ts = LaunchTasks();
  ts.CheckNextTask();
  EXPECT_EQ(ts._currentTaskID, 0);
  EXPECT_FALSE(ts.isTutorialComplete());
}

TEST_F(TutorialTasks, AForcedClickLeavesOnlyItsTargetPressableAndGivesTheOthersBackAfterwards) {
  MySettings::Save(SaveKeys::highestTaskCompleted, 0);
  MySettings::Save(SaveKeys::taskStageCompleted, 0);
  TaskSystem& ts = LaunchTasks();
  Node& bar = scene->root().AddChild("Bar");
  Button& invest = bar.AddChild("BarInvestments").Add<Button>();
  Button& other = bar.AddChild("BarStore").Add<Button>();
  Button& wasOff = bar.AddChild("BarMenu").Add<Button>();
  Button& row = bar.AddChild("LotteryTicketsRow").Add<Button>();
  // Switched off beforehand to tell giving back the former state from simply enabling every
  // button.
  wasOff.SetEnabled(false);
  Node& hand = scene->root().AddChild("HandHolder");
  ts._sprHandPoint = &hand.AddChild("Hand");
  ts._tutorialInvestmentsApp = &invest.node();
  ts.FindLotteryTicketsRow = [&row] { return &row.node(); };

  ts.CheckNextTask();  // resumes at the forced clicks
  Run(0.1);
  EXPECT_TRUE(invest.enabled());
  EXPECT_FALSE(other.enabled());
  EXPECT_FALSE(row.enabled());
  EXPECT_TRUE(ts.HandPointerShowing());
  // Raise fires the event although the button is disabled, so it is the forced click itself that
  // has to ignore the wrong source.
  other.Clicked.Raise(other);  // anything else does nothing
  EXPECT_TRUE(ts.HandPointerShowing());

  invest.Clicked.Raise(invest);
  Run(0.1);
  EXPECT_FALSE(ts.HandPointerShowing()) << "the hand waits half a second before the row";
  // 0.1 s and 0.6 s make 0.7 s since the click, past the half second of waiting.
  Run(0.6);
  EXPECT_TRUE(ts.HandPointerShowing());
  EXPECT_TRUE(row.enabled());
  EXPECT_FALSE(invest.enabled());

  row.Clicked.Raise(row);
  EXPECT_FALSE(ts.HandPointerShowing());
  EXPECT_TRUE(invest.enabled());
  EXPECT_TRUE(other.enabled());
  EXPECT_FALSE(wasOff.enabled()) << "a button that was off before stays off";
}

TEST_F(TutorialTasks, SkippingTheTutorialEndsItOnceAndOnlyOnce) {
  TaskSystem& ts = LaunchTasks();
  ts.SkipTutorial(false);
  EXPECT_EQ(MySettings::Load(SaveKeys::highestTaskCompleted, 0), 3);
  EXPECT_TRUE(main->tutorialCompleted);
  // Any value above 3 would do: a second skip that took effect would set the counter back to 3.
  ts._highestTaskCompleted = 6;
  ts.SkipTutorial(true);
  EXPECT_EQ(ts._highestTaskCompleted, 6);
  EXPECT_EQ(ts._goalType, TaskGoalType::none) << "no task was started";
}

}  // namespace
}  // namespace gh
