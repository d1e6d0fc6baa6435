/*
 * Fills in fixed device details and records the addresses that pass IsWebAddress, refusing the
 * others.
 */
#include "platform/local/local_device.h"

namespace gh {

LocalDevice::LocalDevice() { _info = {"Headless", "glimmerhoard-drive", "Linux", 1080, 1920, 420.0f, "en"}; }

bool LocalDevice::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) return false;
  _opened.emplace_back(url);
  return true;
}

}  // namespace gh
