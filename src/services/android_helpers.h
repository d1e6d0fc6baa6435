// What the phone's own helper class gives the game: the battery level for the status bar, opening links in other
// apps, and the display's metrics. Here the platform's device plays that class's part; with no device (before the
// scene has started) the answers are neutral.
#pragma once

#include <string>

namespace gh {

class AndroidHelpers {
 public:
  // Battery charge in percent, 0 to 100; 0 when the device does not say.
  static float getBatteryLevel();
  // Whether the link was opened; false lets the caller fall back.
  static bool tryOpenURL(const std::string& url);
  // The helper class's handshake: on "READY" it logs the number it was built with.
  static void checkMyIntOnJava(const std::string& message);
  static constexpr int kMyInt = 7;
};

// The display's metrics, read from the device on first use; all 0 until then or without a device.
class AndroidDisplayMetrics {
 public:
  static float Density();
  static int DensityDPI();
  static int HeightPixels();
  static int WidthPixels();
  static float ScaledDensity();
  static float XDPI();
  static float YDPI();
};

}  // namespace gh
