// The running game's way to the outside world: the platform (clock, web, device, preferences), the online services
// and the settings that config.json gave. One per scene; components reach it as PlatformHost::Instance().
#pragma once

#include "core/singleton.h"

namespace gh {

class Config;
class Platform;
struct OnlineServices;

class PlatformHost : public Singleton<PlatformHost> {
 public:
  PlatformHost(Platform& platform, const Config& config) : platform_(platform), config_(config) {}
  Platform& platform() const { return platform_; }
  const Config& config() const { return config_; }
  // The phone's online services; null in a scene that has none.
  OnlineServices* online() const { return online_; }
  void SetOnline(OnlineServices* online) { online_ = online; }

 private:
  Platform& platform_;
  const Config& config_;
  OnlineServices* online_ = nullptr;
};

}  // namespace gh
