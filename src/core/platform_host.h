// The running game's way to the outside world: the platform (clock, web, device, preferences) and the settings that
// config.json gave. One per scene; components reach it as PlatformHost::Instance().
#pragma once

#include "core/singleton.h"

namespace gh {

class Config;
class Platform;

class PlatformHost : public Singleton<PlatformHost> {
 public:
  PlatformHost(Platform& platform, const Config& config) : platform_(platform), config_(config) {}
  Platform& platform() const { return platform_; }
  const Config& config() const { return config_; }

 private:
  Platform& platform_;
  const Config& config_;
};

}  // namespace gh
