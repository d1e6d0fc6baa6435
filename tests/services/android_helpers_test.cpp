#include "services/android_helpers.h"

#include <gtest/gtest.h>

#include "core/platform_host.h"
#include "platform/config.h"
#include "platform/local/local_device.h"
#include "platform/platform.h"

namespace gh {
namespace {

// A platform with nothing but a device.
class DeviceOnly : public Platform {
 public:
  Clock& clock() override { std::abort(); }
  HttpClient& http() override { std::abort(); }
  Device& device() override { return device_; }
  std::unique_ptr<Preferences> OpenPreferences() override { return nullptr; }
  std::unique_ptr<TaggedSettings> OpenTaggedSettings(TaggedLocation, Preferences&,
                                                     std::optional<std::string_view>) override {
    return nullptr;
  }
  LocalDevice device_;
};

TEST(AndroidHelpers, AnswerNeutrallyWithoutADeviceAndAskTheDeviceOtherwise) {
  EXPECT_EQ(AndroidHelpers::getBatteryLevel(), 0);
  EXPECT_FALSE(AndroidHelpers::tryOpenURL("https://example.org/"));
  EXPECT_EQ(AndroidDisplayMetrics::WidthPixels(), 0);

  Scene scene;
  Scene::Bind bind(scene);
  DeviceOnly platform;
  Config config;
  scene.root().Add<PlatformHost>(platform, config);
  EXPECT_GE(AndroidHelpers::getBatteryLevel(), 0);
  EXPECT_LE(AndroidHelpers::getBatteryLevel(), 100);
  EXPECT_FALSE(AndroidHelpers::tryOpenURL("file:///etc/passwd"));  // only web addresses leave the game
  testing::internal::CaptureStderr();
  AndroidHelpers::checkMyIntOnJava("HELLO");
  AndroidHelpers::checkMyIntOnJava("READY");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "My Int: 7\n");
}

}  // namespace
}  // namespace gh
