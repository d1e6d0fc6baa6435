// What the game asks of the device it runs on: who it is, its battery, the browser and the clipboard.
#pragma once

#include <string>
#include <string_view>

namespace gh {

struct DeviceInfo {
  std::string model;            // the maker's model name, "Unknown" when the device does not say
  std::string deviceName;       // the name its owner gave it
  std::string operatingSystem;  // name and version
  int screenWidth = 0;          // pixels
  int screenHeight = 0;
  float dpi = 0;         // 0 when unknown
  std::string language;  // the system language, as "en" or "pt-BR"
};

class Device {
 public:
  virtual ~Device() = default;
  virtual DeviceInfo Info() const = 0;
  // 0 to 1, or -1 when the device has no battery or does not say.
  virtual float BatteryLevel() const = 0;
  // Opens an http:// or https:// address in the browser; refuses anything else.
  virtual bool OpenUrl(std::string_view url) = 0;
  virtual std::string GetClipboard() const = 0;
  virtual void SetClipboard(std::string_view text) = 0;
};

// Whether url is an http:// or https:// address that is safe to hand to the browser.
bool IsWebAddress(std::string_view url);

}  // namespace gh
