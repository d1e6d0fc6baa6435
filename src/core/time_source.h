// The wall clock as the utilities read it. The scene hands its clock, which the platform drives, to whatever needs one.
#pragma once

#include "core/date_time.h"

namespace gh {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  // The device's local clock.
  virtual DateTime Now() const = 0;
  virtual DateTime UtcNow() const = 0;
};

}  // namespace gh
