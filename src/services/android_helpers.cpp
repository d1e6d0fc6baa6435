/*
 * Answers the game's battery, link and display questions by passing each on to the platform's
 * device, found through the host on each call, so nothing is cached here and a missing device
 * falls back to default values.
 */
#include "services/android_helpers.h"

#include "core/d.h"
#include "core/platform_host.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace gh {

namespace {

Device* TheDevice() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host ? &host->platform().device() : nullptr;
}

// A phone's baseline density is 160 dots per inch.
constexpr float kBaselineDpi = 160;

DeviceInfo Info() {
  Device* device = TheDevice();
  return device ? device->Info() : DeviceInfo{};
}

}  // namespace

float AndroidHelpers::getBatteryLevel() {
  Device* device = TheDevice();
  // The device reports a fraction, and a negative level means unknown, as does a missing device:
  // 0.5 becomes 50, -1 becomes 0.
  float level = device ? device->BatteryLevel() : -1;
  return level < 0 ? 0 : level * 100;
}

bool AndroidHelpers::tryOpenURL(const std::string& url) {
  Device* device = TheDevice();
  return device && device->OpenUrl(url);
}

void AndroidHelpers::checkMyIntOnJava(const std::string& message) {
  if (message == "READY" && TheDevice()) D::LogD("My Int: {0}", kMyInt);
}

// A 320 dpi screen gives 2.0. ScaledDensity returns the same number, with no font scale applied.
float AndroidDisplayMetrics::Density() { return Info().dpi / kBaselineDpi; }
int AndroidDisplayMetrics::DensityDPI() { return static_cast<int>(Info().dpi); }
int AndroidDisplayMetrics::HeightPixels() { return Info().screenHeight; }
int AndroidDisplayMetrics::WidthPixels() { return Info().screenWidth; }
float AndroidDisplayMetrics::ScaledDensity() { return Density(); }
float AndroidDisplayMetrics::XDPI() { return Info().dpi; }
float AndroidDisplayMetrics::YDPI() { return Info().dpi; }

}  // namespace gh
