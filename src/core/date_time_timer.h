// A countdown on the wall clock, for waits that go on while the game is closed or paused (offers that run out). It
// registers with the timer manager when made and counts from StartTimer; once finished it stays finished, so a new
// countdown takes a new timer.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "core/date_time.h"
#include "core/time_span.h"

namespace gh {

class TimerManager;

class DateTimeTimer {
 public:
  // A zero `newMaxDuration` means that ChangeDuration has no cap.
  DateTimeTimer(TimerManager& manager, TimeSpan newDuration, TimeSpan newMaxDuration = {});
  DateTimeTimer(const DateTimeTimer&) = delete;
  DateTimeTimer& operator=(const DateTimeTimer&) = delete;
  ~DateTimeTimer();

  void StartTimer();
  // Lengthens or shortens the countdown, within the cap, counting from now.
  void ChangeDuration(TimeSpan durationChange);
  void SetOnDone(std::function<void()> newOnDone) { onDone = std::move(newOnDone); }
  void SetOnUpdate(std::function<void()> newOnUpdate) { onUpdate = std::move(newOnUpdate); }

  // One tick, from the manager. The tick that sees the end still calls onUpdate; onDone follows in the next one.
  void Update();

  bool IsActive() const { return isActive; }
  bool IsFinished() const { return isFinished; }
  TimeSpan TimeLeft() const { return timeLeft; }
  DateTime EndTime() const { return endingTime; }
  std::weak_ptr<DateTimeTimer> Handle() const { return self_; }

 private:
  DateTime startingTime;
  DateTime endingTime;
  TimeSpan duration;
  bool hasMaxDuration = false;
  TimeSpan maxDuration;
  TimeSpan timeLeft;
  bool isActive = false;
  bool isFinished = false;
  std::function<void()> onDone = [] {};
  std::function<void()> onUpdate = [] {};
  std::weak_ptr<TimerManager> manager_;
  std::shared_ptr<DateTimeTimer> self_;
};

}  // namespace gh
