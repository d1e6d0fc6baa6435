// A countdown in frame time, for waits that stand still while the game is paused. It registers with the timer manager
// when made and counts from StartTimer; once finished it stays finished, so a new countdown takes a new timer.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace gh {

class TimerManager;

class FrameTimer {
 public:
  FrameTimer(TimerManager& manager, float newDuration);
  FrameTimer(const FrameTimer&) = delete;
  FrameTimer& operator=(const FrameTimer&) = delete;
  ~FrameTimer();

  void StartTimer();
  void SetOnDone(std::function<void()> newOnDone) { onDone = std::move(newOnDone); }

  // One tick of `deltaTime` seconds, from the manager. The tick after the one that uses up the time calls onDone.
  void Update(float deltaTime);

  bool IsActive() const { return isActive; }
  bool IsFinished() const { return isFinished; }
  float TimeLeft() const { return timeLeft; }
  std::weak_ptr<FrameTimer> Handle() const { return self_; }

 private:
  float duration;
  float timeLeft = 0;
  bool isActive = false;
  bool isFinished = false;
  std::function<void()> onDone = [] {};
  std::weak_ptr<TimerManager> manager_;
  std::shared_ptr<FrameTimer> self_;
};

}  // namespace gh
