// The Tasks page: when it offers a skip, how many in a row, and collecting a finished task by hand or automatically.
#include "task_fixture.h"

namespace gh {
namespace {

// Drives the Tasks page through its button handler and reads the outcome from the labels, the task
// system and the save. A test launches, lets CheckNextTask start a task and then opens the page,
// in that order. Popups are answered from the recorded list, and Run lets the delayed follow-up of
// a click happen. The skip counter is read from the save, where -1 stands for a key that is not
// there.
class TasksPage : public TaskTest {
 protected:
  bool SkipShows() const { return page->_SkipButtonParent->shown_self(); }
  std::string Button() const { return page->_LabelButton->text(); }
  int Skips() const { return MySettings::Load(SaveKeys::taskSkipCount, -1); }
  void SkipWithYes() {
    // Answer takes the first popup that matches, so an earlier skip question left in the list
    // would be answered in place of the new one.
    n->popups.clear();
    page->Click_Skip();
    Answer("Are you sure you wish to skip this task and it's reward?", 3);
    Run(1.5);
  }
};

TEST_F(TasksPage, BeforeTheFirstReinvestOnlyReinvestAndTimeTravelTasksCanBeSkipped) {
  struct Case {
    TaskGoalType kind;
    int total;
    int reinvests;
    bool skip;
  } cases[] = {{TaskGoalType::boxes, 10, 0, false},
               {TaskGoalType::Reinvest, 1, 0, true},
               {TaskGoalType::TimeTravel, 3, 0, true},
               {TaskGoalType::boxes, 10, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.kind) + " after " + std::to_string(c.reinvests));
    store.prefs().DeleteAll();
    SaveTask(c.kind, c.total, c.total);
    LaunchAfterTutorial();
    // Set after the launch, because each launch builds a new controller.
    main->_StatReinvests = c.reinvests;
    tasks->CheckNextTask();
    OpenPage();
    EXPECT_EQ(SkipShows(), c.skip);
    EXPECT_EQ(page->_LabelTitle->text(), "CURRENT TASK");
  }
}

TEST_F(TasksPage, FourSkipsInARowThenTheLimitUntilATaskIsCollected) {
  LaunchAfterTutorial();
  main->_StatReinvests = 1;
  tasks->CheckNextTask();
  OpenPage();
  EXPECT_EQ(Button(), "SKIP");
  SkipWithYes();
  EXPECT_EQ(Skips(), 1);
  EXPECT_EQ(Button(), "SKIP\n[sup](3 Left)");

  n->popups.clear();
  const TaskGoalType kept = tasks->_goalType;
  page->Click_Skip();
  Answer("Are you sure you wish to skip this task and it's reward?", 1);  // NOPE
  Run(1.5);
  EXPECT_EQ(tasks->_goalType, kept);
  EXPECT_EQ(Skips(), 1);

  // The refused skip left the counter at 1, so three more bring it to the limit: 1 + 3 = 4.
  for (int i = 0; i < 3; ++i) SkipWithYes();
  EXPECT_EQ(Skips(), 4);
  n->popups.clear();
  const TaskGoalType fifth = tasks->_goalType;
  page->Click_Skip();
  ASSERT_EQ(n->popups.size(), 1u);
  EXPECT_EQ(n->popups[0].text, "You can only skip 4 tasks in a row before finishing one.");
  Run(1.5);
  EXPECT_EQ(tasks->_goalType, fifth) << "the task stays";

  FinishGoal();
  ASSERT_TRUE(tasks->CheckTaskComplete());
  OpenPage();
  EXPECT_EQ(Button(), "COLLECT!");
  page->Click_Skip();
  EXPECT_EQ(Skips(), 0);
  Run(1.5);
  OpenPage();
  EXPECT_EQ(Button(), "SKIP");
}

TEST_F(TasksPage, OpenedForAutomaticCollectItCollectsAFinishedTaskOnceAndWaitsOnAnUnfinishedOne) {
  LaunchAfterTutorial();
  tasks->CheckNextTask();
  page->AutoCollect = true;
  OpenPage();
  Run(0.5);
  EXPECT_TRUE(page->AutoCollect) << "nothing to collect yet: the flag waits for a later opening";
  EXPECT_EQ(tasks->_highestTaskCompleted, 3);

  FinishGoal();
  tasks->CheckTaskComplete();
  OpenPage();
  // The click comes before any time passes, so the automatic collect finds the task already gone;
  // a second collect would give 5, not 4.
  page->Click_Skip();  // the player is quicker than the automatic collect
  Run(0.5);
  EXPECT_FALSE(page->AutoCollect);
  EXPECT_EQ(tasks->_highestTaskCompleted, 4) << "collected once";
  EXPECT_EQ(main->_StatTasksCompleted, 1);
}

}  // namespace
}  // namespace gh
