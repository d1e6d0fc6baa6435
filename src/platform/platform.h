// Everything the game reaches of the outside world, for the scene to hold. The desktop build fills it with the
// real services, the headless driver with a virtual clock, a fake web and a fixed device.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/preferences.h"
#include "platform/tagged_settings.h"

namespace gh {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual Clock& clock() = 0;
  virtual HttpClient& http() = 0;
  virtual Device& device() = 0;
  // The preferences of the data folder; the save store owns them.
  virtual std::unique_ptr<Preferences> OpenPreferences() = 0;
  // The folder where the game may keep files of its own; empty when it has none.
  virtual std::string DataFolder() const { return {}; }
  // A container of tagged entries; with a password its entries are encrypted.
  virtual std::unique_ptr<TaggedSettings> OpenTaggedSettings(TaggedLocation location, Preferences& prefs,
                                                             std::optional<std::string_view> password) = 0;
};

}  // namespace gh
