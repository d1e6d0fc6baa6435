// The platform's clock as the game's utilities read it: dates in 100-nanosecond ticks since the year 1.
#pragma once

#include "core/time_source.h"
#include "platform/clock.h"

namespace gh {

class PlatformTimeSource : public TimeSource {
 public:
  explicit PlatformTimeSource(const Clock& clock) : clock_(clock) {}
  DateTime Now() const override { return FromEpochMicros(clock_.LocalNow().time_since_epoch().count()); }
  DateTime UtcNow() const override { return FromEpochMicros(clock_.UtcNow().time_since_epoch().count()); }

  // Ticks from 0001-01-01 to 1970-01-01.
  static constexpr int64_t kTicksTo1970 = 621'355'968'000'000'000;
  static DateTime FromEpochMicros(int64_t micros) { return DateTime::FromTicks(kTicksTo1970 + micros * 10); }

 private:
  const Clock& clock_;
};

}  // namespace gh
