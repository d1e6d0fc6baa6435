// A clock that moves only when told to, for tests and the headless driver: waiting moves the wall clock and the
// up-time together, the zone is a fixed offset (UTC unless set) and the seed is the one given.
#pragma once

#include "platform/clock.h"

namespace gh {

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(UtcTime now, uint64_t seed = 1, std::chrono::seconds utcOffset = {})
      : _now(now), _seed(seed), _offset(utcOffset) {}

  UtcTime UtcNow() const override { return _now; }
  std::chrono::seconds UtcOffset(UtcTime) const override { return _offset; }
  int64_t UpTimeMs() const override { return _upTime.count() / 1000; }
  uint64_t RandomSeed() override { return _seed; }

  void Advance(std::chrono::microseconds step) {
    _now += step;
    _upTime += step;
  }
  // Moves the wall clock alone, as a player who changes the device's clock.
  void SetNow(UtcTime now) { _now = now; }
  void SetUtcOffset(std::chrono::seconds offset) { _offset = offset; }

 private:
  UtcTime _now;
  std::chrono::microseconds _upTime = std::chrono::minutes(1);  // a device that has just started
  uint64_t _seed;
  std::chrono::seconds _offset;
};

}  // namespace gh
