/*
 * Counts timeLeft down by the manager's ticks, then leaves the manager and calls onDone. With a
 * duration of 0.5 and ticks of 0.25, the third tick finishes.
 */
#include "core/frame_timer.h"

#include "core/timer_manager.h"
#include "engine/base/log.h"

namespace gh {

FrameTimer::FrameTimer(TimerManager& manager, float newDuration)
    : duration(newDuration), manager_(manager.Handle()), self_(SelfHandle(this)) {
  manager.AddFrameTimer(*this);
}

FrameTimer::~FrameTimer() {
  if (const auto manager = manager_.lock()) manager->Forget(*this);
}

void FrameTimer::StartTimer() {
  if (duration == 0) {
    WriteLog(LogLevel::Error, "No duration set for your timer!");
    return;
  }
  timeLeft = duration;
  isActive = true;
}

void FrameTimer::Update(float deltaTime) {
  if (isActive) {
    if (timeLeft > 0) {
      timeLeft -= deltaTime;
    } else {
      isFinished = true;
    }
  }
  if (isFinished) {
    // Moving onDone into a local keeps the running function alive if it destroys this timer, and
    // leaves an empty one behind.
    isActive = false;
    // onDone may destroy this timer together with its owner, so it runs last.
    const std::function<void()> done = std::exchange(onDone, [] {});
    if (const auto manager = manager_.lock()) manager->RemoveFrameTimer(*this);
    done();
  }
}

}  // namespace gh
