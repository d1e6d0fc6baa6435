// The controller with the task system and the Tasks page in a scene of their own, on an in-memory save. The task
// window has its nodes, so that its tweens run as on screen; the page has its labels.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/my_settings.h"
#include "core/panel_main/controller_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "goals/tasks/app_tasks.h"
#include "goals/tasks/task_system.h"

namespace gh {

class TaskTest : public ControllerTest {
 protected:
  // A launch on the save as it is now; a second call is a relaunch.
  TaskSystem& LaunchTasks() {
    sceneBind.reset();
    scene = std::make_unique<Scene>();
    sceneBind.emplace(*scene);
    Node& root = scene->root();
    PanelMain& panel = root.AddChild("Controller").Add<PanelMain>();
    auto recording = std::make_unique<RecordingNeighbours>();
    n = recording.get();
    panel.SetNeighbours(std::move(recording));
    panel._LabelTaskStatus = &root.AddChild("TaskLine").Add<Label>();

    TaskSystem& ts = root.AddChild("Tasks").Add<TaskSystem>();
    Node& window = root.AddChild("TaskWindowRoot");
    Node& fg = window.AddChild("TaskWindowFG");
    ts._goParent = &window;
    ts.WindowFG = &fg;
    ts._sprBG = &fg.AddChild("TaskWindow").Add<Sprite>();
    ts._LabelTaskTitle = &fg.AddChild("Title").Add<Label>();
    ts._LabelContents = &fg.AddChild("Text").Add<Label>();

    Node& place = root.AddChild("TasksPage");
    AppTasks& app = place.Add<AppTasks>();
    app._MainPage = &place.AddChild("Main");
    app._LabelTitle = &place.AddChild("Heading").Add<Label>();
    app._LabelTask = &place.AddChild("Task").Add<Label>();
    app._LabelTip = &place.AddChild("Tip").Add<Label>();
    Node& skip = place.AddChild("SkipPlace");
    app._SkipButtonParent = &skip;
    app._SkipButton = &skip.AddChild("Skip");
    app._LabelButton = &skip.AddChild("Caption").Add<Label>();
    place.SetShown(false);

    scene->StartUp();
    main = &panel;
    tasks = &ts;
    page = &app;
    return ts;
  }
  // A player past the tutorial.
  TaskSystem& LaunchAfterTutorial() {
    MySettings::Save(SaveKeys::highestTaskCompleted, 3);
    return LaunchTasks();
  }
  void OpenPage() {
    page->node().SetShown(false);
    page->node().SetShown(true);
  }
  std::string Line() const { return tasks->_statusText; }
  // Meets the goal of the current generated task.
  void FinishGoal() {
    switch (tasks->_goalType) {
      case TaskGoalType::boxes:
        main->_StatBoxesOpen = tasks->_goalTotalBig;
        break;
      case TaskGoalType::taps:
        main->_StatMiningTapsAllTime = tasks->_goalTotalBig;
        break;
      case TaskGoalType::deraravuv:
        main->_StatUnboxedHbAllTime = tasks->_goalTotalBig;
        break;
      case TaskGoalType::mineCoins:
        main->_biTapTaskValue = tasks->_goalCoinAmt;
        break;
      case TaskGoalType::investment:
        tasks->GoalInvestment()->qty = tasks->_goalTotal;
        break;
      case TaskGoalType::dorozevo:
        main->_softwareVersion.Version = tasks->_goalVersion;
        break;
      case TaskGoalType::Reinvest:
        main->_StatReinvests = tasks->_goalTotal;
        break;
      default:
        break;
    }
  }
  // A generated task as the save holds it while it runs.
  void SaveTask(TaskGoalType kind, int total, int64_t totalBig, int tier = 5,
                TaskSystem::RewardType reward = TaskSystem::RewardType::none) {
    MySettings::Save(SaveKeys::taskGenType, static_cast<int>(kind));
    MySettings::Save(SaveKeys::taskGenGoalTotal, total);
    MySettings::Save(SaveKeys::taskGenGoalTotalBig, totalBig);
    MySettings::Save(SaveKeys::taskGenGoalReward, tier);
    MySettings::Save(SaveKeys::taskGenGoalRewardType, static_cast<int>(reward));
    MySettings::Save(SaveKeys::taskStageCompleted, 1);
  }
  // Skips task after task and keeps the description each kind came with.
  std::map<TaskGoalType, std::string> DrawMany(int draws, std::vector<TaskGoalType>* order = nullptr) {
    std::map<TaskGoalType, std::string> seen;
    for (int i = 0; i < draws; ++i) {
      EXPECT_GE(tasks->_currentTaskStage, 0) << "a task runs after every draw";
      seen[tasks->_goalType] = tasks->_currentTaskRow ? tasks->_currentTaskRow->_Description : "";
      if (order) order->push_back(tasks->_goalType);
      tasks->SkipTask();
      Run(1.5);  // the next task a second later, or a redraw 0.2 s after a kind that gave up
    }
    return seen;
  }
  // The popup with that title, answered with a button.
  void Answer(const std::string& text, int button) {
    for (PopupRequest& popup : n->popups)
      if (popup.text == text || popup.title == text) {
        ASSERT_TRUE(popup.callback);
        popup.callback(button, "");
        return;
      }
    FAIL() << "no popup " << text;
  }

  TaskSystem* tasks = nullptr;
  AppTasks* page = nullptr;
};

}  // namespace gh
