// A device with fixed answers, for tests and the headless driver. Opened addresses are recorded, not opened.
#pragma once

#include <vector>

#include "platform/device.h"

namespace gh {

class LocalDevice : public Device {
 public:
  LocalDevice();

  DeviceInfo Info() const override { return _info; }
  float BatteryLevel() const override { return _battery; }
  bool OpenUrl(std::string_view url) override;
  std::string GetClipboard() const override { return _clipboard; }
  void SetClipboard(std::string_view text) override { _clipboard = text; }

  void SetInfo(DeviceInfo info) { _info = std::move(info); }
  void SetBatteryLevel(float level) { _battery = level; }
  const std::vector<std::string>& OpenedUrls() const { return _opened; }

 private:
  DeviceInfo _info;
  float _battery = 0.8f;
  std::string _clipboard;
  std::vector<std::string> _opened;
};

}  // namespace gh
