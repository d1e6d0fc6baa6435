/*
 * Converts between DateTime and 32-bit seconds by measuring ticks from one fixed epoch.
 */
#include "core/unix_time_calculator.h"

#include <algorithm>
#include <limits>

namespace gh {

namespace {
constexpr DateTime kEpoch = DateTime::FromCivil(1970, 1, 1);
}

int32_t UnixTimeCalculator::ToUnixTime(DateTime time) {
  const int64_t seconds = (time - kEpoch).Ticks() / TimeSpan::TicksPerSecond;
  return static_cast<int32_t>(
      std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

DateTime UnixTimeCalculator::FromUnixTime(int32_t unixTime) {
  // The seconds are widened before the multiplication, so the tick count is computed in 64 bits.
  return kEpoch + TimeSpan::FromTicks(int64_t{unixTime} * TimeSpan::TicksPerSecond);
}

}  // namespace gh
