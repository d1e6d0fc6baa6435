// A signed length of time in 100-nanosecond ticks, the unit of the stored date form. Its components (days, hours 0-23,
// minutes 0-59, seconds 0-59) carry the span's sign; its totals are fractional.
#pragma once

#include <compare>
#include <cstdint>

namespace gh {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromSeconds(double seconds) {
    return TimeSpan(static_cast<int64_t>(seconds * TicksPerSecond));
  }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr int64_t Days() const { return ticks_ / TicksPerDay; }
  constexpr int64_t Hours() const { return ticks_ / TicksPerHour % 24; }
  constexpr int64_t Minutes() const { return ticks_ / TicksPerMinute % 60; }
  constexpr int64_t Seconds() const { return ticks_ / TicksPerSecond % 60; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  // The check misreads the 0 that the defaulted comparison is measured against as a null pointer.
  constexpr auto operator<=>(const TimeSpan&) const = default;  // NOLINT(modernize-use-nullptr)

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  int64_t ticks_ = 0;
};

}  // namespace gh
