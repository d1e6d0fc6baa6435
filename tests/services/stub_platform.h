// A platform whose parts a test has not asked for stop the test at once; a test overrides what it uses.
#pragma once

#include <cstdlib>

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

}  // namespace gh::test
