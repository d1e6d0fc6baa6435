// The Tasks app on the phone: the current task with its reward, a button that collects a finished task or skips an
// unfinished one, and, for a time-travel task, a button that travels to its era. Skipping opens with the first
// reinvest (reinvest and time-travel tasks may always be skipped) and allows four skips in a row per era. The texts
// and icons come from the task system, which copies them in.
#pragma once

#include <string>

#include "core/app_base.h"
#include "engine/scene/handle.h"
#include "goals/task_goal_type.h"

namespace gh {

class Button;
class Label;
class Sprite;

class AppTasks : public AppBase {
 public:
  static AppTasks* InstanceIfAny();

  void Init() override;
  void OnShown() override;

  void Click_Skip();
  void Click_JumpToEra();
  void SetCompleteMode(bool enable);
  void UpdateSkipInfo();
  // The task system's texts and icons.
  void ShowReward(const std::string& task, const std::string& reward, bool coin, bool veriduvi,
                  const std::string& veriduviSprite);
  static bool IsAlwaysSkippableTask(TaskGoalType type) {
    return type == TaskGoalType::TimeTravel || type == TaskGoalType::Reinvest;
  }

  bool _isCompleteMode = false;
  // Collect as soon as the page shows a finished task: set when the page is opened from the HUD's task line.
  bool AutoCollect = false;
  int skipsAllowed = 4;
  bool _isTapReward = false;
  TaskGoalType _goalType = TaskGoalType::none;

  // Set by the screen.
  Handle<Node> _MainPage, _SkipButtonParent, _SkipButton, _CompletedParent, _JumpEraParent;
  Handle<Label> _LabelTitle, _LabelTask, _LabelReward, _LabelButton, _LabelTip;
  Handle<Sprite> _sprCoin, _sprVeriduvi;
  // Paints the one button green (COLLECT!) or blue (SKIP).
  std::function<void(bool green)> PaintSkipButton;

 private:
  void CollectCompleteTask();
  void AnimatePageInOut(bool bSkip);
  void SetTip(const std::string& text);
  bool HasReinvested() const;
  bool _collecting = false;
};

}  // namespace gh
