// The desktop as a device: its model and name from the system, screen, language, battery, browser and clipboard
// through SDL.
#pragma once

#include "platform/device.h"

namespace gh {

class SdlDevice : public Device {
 public:
  DeviceInfo Info() const override;
  float BatteryLevel() const override;
  bool OpenUrl(std::string_view url) override;
  std::string GetClipboard() const override;
  void SetClipboard(std::string_view text) override;
};

}  // namespace gh
