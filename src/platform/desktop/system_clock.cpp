/*
 * Gives UTC in microseconds, the zone's offset at a given moment and the up-time in whole
 * milliseconds; the offset is zero when the constructor found no zone.
 */
#include "platform/desktop/system_clock.h"

#include <date/tz.h>
#include <time.h>

#include <random>

#include "engine/base/log.h"

namespace gh {

SystemClock::SystemClock() {
  try {
    _zone = date::current_zone();
  } catch (const std::exception& error) {
    WriteLog(LogLevel::Warning, std::string("Clock: no time zone found, local time is UTC: ") + error.what());
  }
}

Clock::UtcTime SystemClock::UtcNow() const {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset(UtcTime at) const {
  if (!_zone) return std::chrono::seconds(0);
  // The offset is looked up for the moment asked about, not for now, so a date across a
  // daylight-saving change gets its own.
  return _zone->get_info(std::chrono::floor<std::chrono::seconds>(at)).offset;
}

int64_t SystemClock::UpTimeMs() const {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

uint64_t SystemClock::RandomSeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace gh
