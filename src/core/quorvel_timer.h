// A stopwatch for measuring how long a piece of work takes; Stop writes the time to the log in every build.
#pragma once

#include <string>
#include <utility>

#include "core/date_time.h"
#include "core/time_source.h"

namespace gh {

class QuorvelTimer {
 public:
  QuorvelTimer(const TimeSource& clock, std::string TimerName)
      : timerBegin(clock.UtcNow()), _TimerName(std::move(TimerName)), clock_(clock) {}

  void Stop();

  DateTime timerBegin;
  DateTime timerEnd;
  std::string _TimerName;

 private:
  const TimeSource& clock_;
};

}  // namespace gh
