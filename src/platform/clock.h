// The game's view of time and chance: the wall clock, the device's time zone, the up-time and the seed of a run.
// Everything the game knows of the outside clock comes through here, so a virtual clock can stand in for it.
#pragma once

#include <chrono>
#include <cstdint>

namespace gh {

class Clock {
 public:
  using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
  using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

  virtual ~Clock() = default;
  virtual UtcTime UtcNow() const = 0;
  // Local time minus UTC at that instant, daylight saving included.
  virtual std::chrono::seconds UtcOffset(UtcTime at) const = 0;
  // Milliseconds since the device started, counting the time it was suspended. Never goes back within a run.
  virtual int64_t UpTimeMs() const = 0;
  // A fresh seed for the game's generator, once per run.
  virtual uint64_t RandomSeed() = 0;

  LocalTime ToLocal(UtcTime at) const { return LocalTime((at + UtcOffset(at)).time_since_epoch()); }
  LocalTime LocalNow() const { return ToLocal(UtcNow()); }
  UtcTime ToUtc(LocalTime local) const;
};

inline Clock::UtcTime Clock::ToUtc(LocalTime local) const {
  // The offset belongs to the instant, which is what we are looking for: a second step settles it at a change of
  // daylight saving.
  UtcTime guess(local.time_since_epoch());
  guess -= UtcOffset(guess);
  return UtcTime(local.time_since_epoch()) - UtcOffset(guess);
}

}  // namespace gh
