// The machine's clocks: UTC from the system clock, the zone from the time-zone database, the up-time from
// CLOCK_BOOTTIME (which goes on counting while the machine is suspended) and a seed from the system's entropy.
#pragma once

#include "platform/clock.h"

namespace date {
class time_zone;
}

namespace gh {

class SystemClock : public Clock {
 public:
  SystemClock();

  UtcTime UtcNow() const override;
  std::chrono::seconds UtcOffset(UtcTime at) const override;
  int64_t UpTimeMs() const override;
  uint64_t RandomSeed() override;

 private:
  const date::time_zone* _zone = nullptr;  // nothing: the database is missing, so local time is UTC
};

}  // namespace gh
