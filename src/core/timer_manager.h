// Ticks every countdown timer once per frame. Timers register themselves when they are made and leave when they finish
// or are destroyed, so the manager never holds one that is gone.
#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "core/time_source.h"

namespace gh {

class DateTimeTimer;
class FrameTimer;

class TimerManager : public Singleton<TimerManager> {
 public:
  explicit TimerManager(const TimeSource& clock);
  TimerManager(const TimerManager&) = delete;
  TimerManager& operator=(const TimerManager&) = delete;
  ~TimerManager() override;

  // A timer already held is not added again, and that is logged as an error.
  void AddDateTimeTimer(DateTimeTimer& timer);
  void AddFrameTimer(FrameTimer& timer);
  // A timer not held is logged and left alone.
  void RemoveDateTimeTimer(const DateTimeTimer& timer);
  void RemoveFrameTimer(const FrameTimer& timer);
  bool Contains(const DateTimeTimer& timer) const;
  bool Contains(const FrameTimer& timer) const;

  // The per-frame step. It ticks the timers held when it starts, wall-clock ones first, each in the order they came;
  // so a timer may remove itself or make new ones during its tick, and a new one first ticks in the next frame.
  void Tick(float deltaTime);

  void Setup() override;
  void Step(float dt) override { Tick(dt); }

  const TimeSource& Clock() const { return clock_; }
  // Reads as expired once the manager is gone.
  std::weak_ptr<TimerManager> Handle() const { return self_; }

 private:
  friend class DateTimeTimer;
  friend class FrameTimer;
  // A timer being destroyed leaves without a log line.
  void Forget(const DateTimeTimer& timer);
  void Forget(const FrameTimer& timer);

  const TimeSource& clock_;
  std::vector<std::weak_ptr<DateTimeTimer>> activeDateTimeTimers;
  std::vector<std::weak_ptr<FrameTimer>> activeFrameTimers;
  std::shared_ptr<TimerManager> self_;
};

// A shared pointer that does not own: a weak handle made from it expires when the object destroys it.
template <class T>
std::shared_ptr<T> SelfHandle(T* object) {
  return std::shared_ptr<T>(object, [](T*) {});
}

}  // namespace gh
