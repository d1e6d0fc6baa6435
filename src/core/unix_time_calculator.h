// Whole seconds since 1970-01-01 00:00, for stored end times. No zone is applied either way: a local time gives local
// seconds, and converting back gives the same local time.
#pragma once

#include <cstdint>

#include "core/date_time.h"

namespace gh {

class UnixTimeCalculator {
 public:
  // Truncated toward zero; a time beyond the 32-bit range gives the nearest end of the range.
  static int32_t ToUnixTime(DateTime time);
  static DateTime FromUnixTime(int32_t unixTime);
};

}  // namespace gh
