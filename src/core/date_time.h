// A calendar date and clock time as a count of 100-nanosecond ticks since 0001-01-01 00:00. It carries no zone: the
// clock it was read from (local or UTC) says which it is.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

#include "core/time_span.h"

namespace gh {

// The default value is tick 0, the first midnight of year 1. Comparing or subtracting two values
// makes sense only if both came from the same kind of clock, as nothing here can tell.
class DateTime {
 public:
  constexpr DateTime() = default;
  static constexpr DateTime FromTicks(int64_t ticks) { return DateTime(ticks); }
  // Nothing is range-checked: hour 25 runs into the next day, and 30 February of a common year
  // becomes 2 March.
  static constexpr DateTime FromCivil(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                                      int second = 0) {
    const std::chrono::sys_days date =
        std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day));
    // sys_days counts from 1970, so the first day is subtracted to count from year 1. 2 January of
    // year 1 at 03:00 is one day and three hours.
    const int64_t days = (date - FirstDay()).count();
    return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                    second * TimeSpan::TicksPerSecond);
  }

  constexpr int64_t Ticks() const { return ticks_; }
  // The remainder drops whole days: 27 hours of ticks give hour 3. Negative ticks would give
  // negative parts.
  constexpr int Hour() const { return static_cast<int>(ticks_ % TimeSpan::TicksPerDay / TimeSpan::TicksPerHour); }
  constexpr int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  constexpr int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr std::chrono::sys_days FirstDay() {
    return std::chrono::year_month_day(std::chrono::year(1), std::chrono::January, std::chrono::day(1));
  }
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  int64_t ticks_ = 0;
};

}  // namespace gh
