// A platform whose parts a test has not asked for stop the test at once; a test overrides what it uses.
#pragma once

#include <cstdlib>

#include "platform/local/local_device.h"
#include "platform/local/virtual_clock.h"
#include "platform/platform.h"

namespace gh::test {

class StubPlatform : public Platform {
 public:
  Clock& clock() override { std::abort(); }
  HttpClient& http() override { std::abort(); }
  Device& device() override { std::abort(); }
  std::unique_ptr<Preferences> OpenPreferences() override { return nullptr; }
  std::unique_ptr<TaggedSettings> OpenTaggedSettings(TaggedLocation, Preferences&,
                                                     std::optional<std::string_view>) override {
    return nullptr;
  }
};

// A platform with a clock that stands still and a local device; the rest stops the test.
class ClockAndDevicePlatform : public StubPlatform {
 public:
  Clock& clock() override { return clock_; }
  Device& device() override { return device_; }
  VirtualClock clock_{Clock::UtcTime{}};
  LocalDevice device_;
};

}  // namespace gh::test
