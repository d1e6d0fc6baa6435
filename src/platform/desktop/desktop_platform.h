// The platform on a desktop: preferences and files in the data folder, and the services it is given (the real
// ones from RealServices, or stand-ins for the headless driver).
#pragma once

#include <filesystem>

#include "platform/config.h"
#include "platform/platform.h"

namespace gh {

class DesktopPlatform : public Platform {
 public:
  struct Services {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Device> device;
  };
  // The system clock, curl with the configured limits and SDL.
  static Services RealServices(const Config& config);

  DesktopPlatform(std::filesystem::path dataFolder, Services services);

  Clock& clock() override { return *_services.clock; }
  HttpClient& http() override { return *_services.http; }
  Device& device() override { return *_services.device; }
  // Locks the data folder; throws PlatformError when another game holds it.
  std::unique_ptr<Preferences> OpenPreferences() override;
  std::unique_ptr<TaggedSettings> OpenTaggedSettings(TaggedLocation location, Preferences& prefs,
                                                     std::optional<std::string_view> password) override;

  const std::filesystem::path& dataFolder() const { return _dataFolder; }
  std::string DataFolder() const override { return _dataFolder.string(); }

 private:
  std::filesystem::path _dataFolder;
  Services _services;
};

}  // namespace gh
