// A wall clock that stands still until a test moves it.
#pragma once

#include "core/time_source.h"

namespace gh {

class FakeClock : public TimeSource {
 public:
  explicit FakeClock(DateTime now = DateTime::FromCivil(2030, 1, 15, 12)) : now_(now) {}
  DateTime Now() const override { return now_; }
  DateTime UtcNow() const override { return now_ + TimeSpan::FromHours(-1); }
  void Advance(TimeSpan span) { now_ = now_ + span; }

 private:
  DateTime now_;
};

}  // namespace gh
