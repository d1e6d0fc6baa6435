/*
 * Keeps wall-clock and frame timers in two lists of weak references, with one set of templates
 * serving both. Tick is driven by Step and runs the wall-clock list first; only frame timers are
 * handed the elapsed time.
 */
#include "core/timer_manager.h"

#include <algorithm>

#include "core/date_time_timer.h"
#include "core/frame_timer.h"
#include "engine/base/log.h"

namespace gh {

namespace {

// Two references mean the same timer when neither orders before the other by owner. Nothing has to
// be locked, so an entry that has already expired can still be matched.
template <class List, class Timer>
auto Find(List& list, const Timer& timer) {
  return std::find_if(list.begin(), list.end(), [&](const std::weak_ptr<Timer>& held) {
    return !held.owner_before(timer.Handle()) && !timer.Handle().owner_before(held);
  });
}

// A second entry would update the timer twice per frame.
template <class Timer>
void Add(std::vector<std::weak_ptr<Timer>>& list, Timer& timer) {
  if (Find(list, timer) != list.end()) {
    WriteLog(LogLevel::Error, "Timer already in manager!");
    return;
  }
  list.push_back(timer.Handle());
}

template <class Timer>
void Remove(std::vector<std::weak_ptr<Timer>>& list, const Timer& timer, bool reportMissing) {
  const auto held = Find(list, timer);
  if (held != list.end()) {
    list.erase(held);
  } else if (reportMissing) {
    WriteLog(LogLevel::Info, "Timer not in active timers!");
  }
}

template <class Timer, class... Args>
void TickAll(const std::vector<std::weak_ptr<Timer>>& list, const Args&... args) {
  // An Update may start or stop timers, which changes `list` under the loop: the loop walks a copy.
  const std::vector<std::weak_ptr<Timer>> held = list;  // NOLINT(performance-unnecessary-copy-initialization)
  for (const std::weak_ptr<Timer>& entry : held) {
    // A timer destroyed earlier in the pass no longer locks and is skipped. One that was only
    // removed is still in the copy and gets this update.
    if (const std::shared_ptr<Timer> timer = entry.lock()) timer->Update(args...);
  }
}

}  // namespace

// The clock is kept by reference and must outlive the manager.
TimerManager::TimerManager(const TimeSource& clock) : clock_(clock), self_(SelfHandle(this)) {}

void TimerManager::Setup() {
  Singleton::Setup();
  EnableSteps();
}

TimerManager::~TimerManager() = default;

void TimerManager::AddDateTimeTimer(DateTimeTimer& timer) { Add(activeDateTimeTimers, timer); }
void TimerManager::AddFrameTimer(FrameTimer& timer) { Add(activeFrameTimers, timer); }
void TimerManager::RemoveDateTimeTimer(const DateTimeTimer& timer) { Remove(activeDateTimeTimers, timer, true); }
void TimerManager::RemoveFrameTimer(const FrameTimer& timer) { Remove(activeFrameTimers, timer, true); }
void TimerManager::Forget(const DateTimeTimer& timer) { Remove(activeDateTimeTimers, timer, false); }
void TimerManager::Forget(const FrameTimer& timer) { Remove(activeFrameTimers, timer, false); }

bool TimerManager::Contains(const DateTimeTimer& timer) const {
  return Find(activeDateTimeTimers, timer) != activeDateTimeTimers.end();
}

bool TimerManager::Contains(const FrameTimer& timer) const {
  return Find(activeFrameTimers, timer) != activeFrameTimers.end();
}

void TimerManager::Tick(float deltaTime) {
  TickAll(activeDateTimeTimers);
  // This list is copied after the wall-clock pass, so a frame timer added during that pass is
  // already ticked in this frame.
  TickAll(activeFrameTimers, deltaTime);
}

}  // namespace gh
