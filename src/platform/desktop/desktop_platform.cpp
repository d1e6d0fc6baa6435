/*
 * Puts the desktop's parts together: it owns the services it is handed and builds the preferences
 * and tagged settings on request, both over the same data folder.
 */
#include "platform/desktop/desktop_platform.h"

#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/file_tagged_settings.h"
#include "platform/desktop/prefs_tagged_settings.h"
#include "platform/desktop/sdl_device.h"
#include "platform/desktop/sqlite_preferences_store.h"
#include "platform/desktop/system_clock.h"
#include "platform/platform_settings.h"

namespace gh {

DesktopPlatform::Services DesktopPlatform::RealServices(const Config& config) {
  return {std::make_unique<SystemClock>(), std::make_unique<CurlHttpClient>(HttpOptionsFrom(config)),
          std::make_unique<SdlDevice>()};
}

DesktopPlatform::DesktopPlatform(std::filesystem::path dataFolder, Services services)
    : _dataFolder(std::move(dataFolder)), _services(std::move(services)) {}

std::unique_ptr<Preferences> DesktopPlatform::OpenPreferences() {
  // The store keeps its folder lock as long as it lives, so a second call while the first result
  // is alive throws.
  return std::make_unique<Preferences>(std::make_unique<SqlitePreferencesStore>(_dataFolder));
}

std::unique_ptr<TaggedSettings> DesktopPlatform::OpenTaggedSettings(TaggedLocation location, Preferences& prefs,
                                                                    std::optional<std::string_view> password) {
  TaggedCodec codec(password);
  if (location == TaggedLocation::File) return std::make_unique<FileTaggedSettings>(_dataFolder, codec);
  // This kind holds a reference to prefs, so prefs must outlive it; the file kind doesn't use
  // prefs.
  return std::make_unique<PrefsTaggedSettings>(prefs, codec);
}

}  // namespace gh
