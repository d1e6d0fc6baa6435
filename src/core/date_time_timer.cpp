/*
 * Runs a countdown against the manager's clock: starting fixes an end time, and each Update works
 * out what is left until the timer finishes, leaves the manager and calls onDone once. The manager
 * is held weakly, so a timer that outlives it does nothing.
 */
#include "core/date_time_timer.h"

#include "core/timer_manager.h"
#include "engine/base/log.h"

namespace gh {

DateTimeTimer::DateTimeTimer(TimerManager& manager, TimeSpan newDuration, TimeSpan newMaxDuration)
    : duration(newDuration),
      hasMaxDuration(newMaxDuration != TimeSpan()),
      maxDuration(hasMaxDuration ? newMaxDuration : TimeSpan()),
      manager_(manager.Handle()),
      self_(SelfHandle(this)) {
  manager.AddDateTimeTimer(*this);
}

DateTimeTimer::~DateTimeTimer() {
  if (const auto manager = manager_.lock()) manager->Forget(*this);
}

void DateTimeTimer::StartTimer() {
  const auto manager = manager_.lock();
  if (duration == TimeSpan()) {
    WriteLog(LogLevel::Error, "No duration set for your timer!");
    return;
  }
  if (!manager) return;
  const DateTime now = manager->Clock().Now();
  isActive = true;
  startingTime = now;
  endingTime = now + duration;
  timeLeft = endingTime - now;
}

void DateTimeTimer::ChangeDuration(TimeSpan durationChange) {
  const auto manager = manager_.lock();
  if (!manager) return;
  duration += durationChange;
  if (hasMaxDuration && duration > maxDuration) duration = maxDuration;
  const DateTime now = manager->Clock().Now();
  // The whole new duration counts from now, not from the original start.
  endingTime = now + duration;
  timeLeft = endingTime - now;
}

void DateTimeTimer::Update() {
  const auto manager = manager_.lock();
  if (!manager) return;
  if (isActive) {
    // This tests what the previous update left, so the update that finds the time used up still
    // calls onUpdate, and the next one finishes.
    if (timeLeft.TotalSeconds() > 0) {
      timeLeft = endingTime - manager->Clock().Now();
      onUpdate();
    } else {
      isFinished = true;
    }
  }
  if (isFinished) {
    isActive = false;
    // onDone may destroy this timer together with its owner, so it runs last.
    const std::function<void()> done = std::exchange(onDone, [] {});
    manager->RemoveDateTimeTimer(*this);
    done();
  }
}

}  // namespace gh
