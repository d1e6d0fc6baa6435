/*
 * Shows the current task on the phone and turns its one main button into either a collect or a
 * skip. Opening the page calls the task system, which copies its texts in through ShowReward and
 * picks the mode through SetCompleteMode; that mode then decides what Click_Skip does. Collecting
 * and skipping both hand over to the task system and end in the page's shrink-and-bounce
 * animation. The number of skips in a row lives in the settings, not in the page: a skip raises
 * it, and collecting or travelling sets it back to 0.
 */
#include "goals/tasks/app_tasks.h"

#include "core/game_vars.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "goals/tasks/task_system.h"

namespace gh {

namespace {

PanelMainNeighbours* Neighbours() {
  PanelMain* main = PanelMain::InstanceIfAny();
  return main ? &main->neighbours() : nullptr;
}

// A negative saved count reads as 0, so it can't grant extra skips.
int SkipCount() { return std::max(0, MySettings::Load(SaveKeys::taskSkipCount, 0)); }

}  // namespace

AppTasks* AppTasks::InstanceIfAny() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<AppTasks>() : nullptr;
}

void AppTasks::Init() { AppBase::Init(); }

bool AppTasks::HasReinvested() const {
  PanelMain* main = PanelMain::InstanceIfAny();
  return main && main->_StatReinvests > 0;
}

void AppTasks::SetTip(const std::string& text) {
  if (Label* tip = _LabelTip.get()) tip->SetText(text);
}

void AppTasks::OnShown() {
  AppBase::OnShown();
  SetTip(HasReinvested() ? "TIP: Skip has been unlocked by Reinvesting at least once."
                         : "TIP: Coin Blast is X times your base bitcoins per second.");
  // This call sets _isCompleteMode, so it must come before the AutoCollect test below. It also
  // comes after the default tip, which UpdateSkipInfo may replace.
  if (TaskSystem* tasks = TaskSystem::InstanceIfAny()) tasks->OnTaskWindowVisible();
  if (_isCompleteMode && AutoCollect) {
    // The flag is cleared before the delayed press, so one request collects once. The press goes
    // ahead only if the page still exists and is still shown.
    AutoCollect = false;
    scene().Delay(*this, 0.1f, [self = Handle<AppTasks>(this)] {
      if (self && self->IsShown()) self->Click_Skip();
    });
  }
}

void AppTasks::ShowReward(const std::string& task, const std::string& reward, bool coin, bool veriduvi,
                          const std::string& veriduviSprite) {
  if (Label* label = _LabelTask.get()) label->SetText(task);
  if (Label* label = _LabelReward.get()) label->SetText(reward);
  if (Sprite* s = _sprCoin.get()) s->node().SetShown(coin);
  if (Sprite* s = _sprVeriduvi.get()) {
    s->node().SetShown(veriduvi);
    if (!veriduviSprite.empty()) s->SetSprite(veriduviSprite);
  }
}

void AppTasks::SetCompleteMode(bool enable) {
  _isCompleteMode = enable;
  // Both optional buttons start hidden, and each mode shows again just what it needs.
  if (Node* n = _SkipButtonParent.get()) n->SetShown(false);
  if (Node* n = _JumpEraParent.get()) n->SetShown(false);
  const TaskGoalType goal = TaskSystem::InstanceIfAny() ? TaskSystem::InstanceIfAny()->_goalType : TaskGoalType::none;
  if (enable) {
    if (Label* title = _LabelTitle.get()) title->SetText("COMPLETED!");
    if (Node* n = _SkipButtonParent.get()) n->SetShown(true);
    if (PaintSkipButton) PaintSkipButton(true);
    if (Label* label = _LabelButton.get()) {
      label->SetText("COLLECT!");
      label->node().SetPosition({0, 0});
    }
    if (Node* n = _CompletedParent.get()) n->SetShown(true);
    return;
  }
  if (Label* title = _LabelTitle.get()) title->SetText("CURRENT TASK");
  const bool skippable = HasReinvested() || GameVars::Switches().DebugFastTasks || IsAlwaysSkippableTask(goal);
  if (Node* n = _SkipButtonParent.get()) n->SetShown(skippable && goal != TaskGoalType::none);
  if (Node* n = _JumpEraParent.get()) n->SetShown(goal == TaskGoalType::TimeTravel);
  if (PaintSkipButton) PaintSkipButton(false);
  if (Label* label = _LabelButton.get()) label->SetText("SKIP");
  if (Node* n = _CompletedParent.get()) n->SetShown(false);
  // Runs last, because it may replace the plain SKIP text set above with the number of skips left.
  UpdateSkipInfo();
}

// With skipsAllowed at 4 and one skip used, the button reads "(3 Left)"; a saved count above 4
// still reads 0. With no skips used, or for a task that may always be skipped, the label is
// centred and carries no count.
void AppTasks::UpdateSkipInfo() {
  const int count = SkipCount();
  TaskSystem* tasks = TaskSystem::InstanceIfAny();
  const TaskGoalType goal = tasks ? tasks->_goalType : TaskGoalType::none;
  Label* label = _LabelButton.get();
  if (count <= 0 || IsAlwaysSkippableTask(goal)) {
    if (label) {
      label->node().SetPosition({0, 0});
      if (!_isCompleteMode) label->SetText("SKIP");
    }
    return;
  }
  SetTip(Format("TIP: You can only skip {0} tasks in a row before finishing one.", skipsAllowed));
  if (label) {
    label->node().SetPosition({0, -4});
    label->SetText(Format("SKIP\n[sup]({0} Left)", std::max(0, skipsAllowed - count)));
  }
}

void AppTasks::Click_Skip() {
  if (Node* page = _MainPage.get()) scene().tweens().KillTarget(*page);
  if (_isCompleteMode) {
    CollectCompleteTask();
    return;
  }
  TaskSystem* tasks = TaskSystem::InstanceIfAny();
  PanelMainNeighbours* n = Neighbours();
  if (!tasks || !n || tasks->_currentTaskStage < 0) return;
  const bool always = IsAlwaysSkippableTask(tasks->_goalType);
  // The count is compared before the new skip is added, so with 4 allowed the fourth skip passes
  // at a count of 3 and the fifth is refused at 4.
  if (!always && SkipCount() >= skipsAllowed && !GameVars::Switches().DebugFastTasks) {
    n->ShowPopup({.style = "Phone",
                  .text = Format("You can only skip {0} tasks in a row before finishing one.", skipsAllowed),
                  .button2 = "OK"});
    return;
  }
  PopupRequest ask{.style = "Phone",
                   .text = "Are you sure you wish to skip this task and it's reward?",
                   .button1 = "NOPE",
                   .button3 = "YES!"};
  // The answer comes later, so the page and the task system are looked up again instead of being
  // captured as pointers. Button 3 is YES!; every other answer leaves the task alone.
  ask.callback = [self = Handle<AppTasks>(this)](int button, const std::string&) {
    AppTasks* page = self.get();
    TaskSystem* ts = TaskSystem::InstanceIfAny();
    // The task may have gone meanwhile (collected, reset, another era): then there is nothing to skip.
    if (!page || !ts || button != 3 || ts->_currentTaskStage < 0) return;
    if (!IsAlwaysSkippableTask(ts->_goalType)) {
      MySettings::Save(SaveKeys::taskSkipCount, SkipCount() + 1);
      page->UpdateSkipInfo();
    }
    ts->SkipTask();
    page->AnimatePageInOut(true);
  };
  n->ShowPopup(std::move(ask));
}

void AppTasks::CollectCompleteTask() {
  TaskSystem* tasks = TaskSystem::InstanceIfAny();
  if (!tasks) return;
  // A second press (or the automatic collect after a manual one) finds the page no longer complete.
  _isCompleteMode = false;
  MySettings::Save(SaveKeys::taskSkipCount, 0);
  // Both values are copied before OnCollect, which may clear the reward and schedules the next
  // task. AnimatePageInOut reads _isTapReward only when the shrink has ended.
  _goalType = tasks->_goalType;
  _isTapReward = tasks->IsTapReward();
  tasks->OnCollect();
  if (_goalType != TaskGoalType::TimeTravel) AnimatePageInOut(false);
}

void AppTasks::Click_JumpToEra() {
  TaskSystem* tasks = TaskSystem::InstanceIfAny();
  PanelMainNeighbours* n = Neighbours();
  if (!tasks || !n || tasks->_goalType != TaskGoalType::TimeTravel) return;
  MySettings::Save(SaveKeys::taskSkipCount, 0);
  // For a time-travel task _goalTotal carries the destination era, passed on as text.
  n->Notify("AppTimeTravel.DoTimeTravel", std::to_string(tasks->_goalTotal));
}

void AppTasks::AnimatePageInOut(bool bSkip) {
  if (Node* n = _SkipButtonParent.get()) n->SetShown(false);
  Node* page = _MainPage.get();
  if (!page) return;
  // A running animation is stopped and the scale put back to 1, so a repeated call doesn't start
  // from a half-shrunk page.
  scene().tweens().KillTarget(*page);
  page->SetScale(1);
  Tween(*page).Scale(0, 1).Ease(Ease::InQuint).OnComplete([self = Handle<AppTasks>(this), bSkip] {
    AppTasks* app = self.get();
    Node* p = app ? app->_MainPage.get() : nullptr;
    if (!p) return;
    // Only a collected task gets the fanfare, and the rating check is left out when the reward was
    // a tap boost.
    if (!bSkip) {
      if (PanelMainNeighbours* n = Neighbours()) {
        n->PlaySound("fanfare1");
        if (!app->_isTapReward) n->Notify("AppRater.StartRatingCheck");
      }
    }
    p->SetScale(0);
    Tween(*p).Scale(1, 1).Ease(Ease::OutBounce);
  });
}

}  // namespace gh
