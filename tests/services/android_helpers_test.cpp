/*
 * Checks the static device helpers and the consent screen's links against a platform that supplies
 * only a local device. Each test binds its own scene, and a PlatformHost on the scene root is what
 * puts the platform within reach of the code under test. The first test therefore calls the
 * helpers once before the host is added and again after it.
 */
#include "services/android_helpers.h"

#include <gtest/gtest.h>

#include "core/platform_host.h"
#include "platform/config.h"
#include "platform/local/local_device.h"
#include "platform/platform.h"
#include "stub_platform.h"

namespace gh {
namespace {

// A platform with nothing but a device.
class DeviceOnly : public test::StubPlatform {
 public:
  Device& device() override { return device_; }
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
  // Standard error is captured over both calls together, so the comparison below demands exactly
  // one printed line from the pair.
  AndroidHelpers::checkMyIntOnJava("HELLO");
  AndroidHelpers::checkMyIntOnJava("READY");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "My Int: 7\n");
}

}  // namespace
}  // namespace gh

#include "core/my_settings.h"
#include "engine/ui/button.h"
#include "platform/local/memory_preferences_store.h"
#include "services/gdpr_accept.h"

namespace gh {
namespace {

TEST(GDPRAccept, LinksArePagesOnTheConfiguredSitesAndHiddenWithoutOne) {
  SaveStore store{std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())};
  SaveStore::Binder bindStore(store);
  Scene scene;
  Scene::Bind bind(scene);
  DeviceOnly platform;
  SettingsRegistry registry;
  registry.Add(GDPRAccept::kSettings);
  // Only the developer site is configured. The terms link is that address with "terms-of-service"
  // appended, while the privacy link has no site to build on, so its button is hidden.
  Config config = Config::Parse(registry, R"({"links.developerSite": "https://dev.example/"})", "test");
  scene.root().Add<PlatformHost>(platform, config);
  GDPRAccept& gate = scene.root().AddChild("Gate").Add<GDPRAccept>();
  Button& terms = scene.root().AddChild("Terms").Add<Button>();
  Button& privacy = scene.root().AddChild("Privacy").Add<Button>();
  // Both buttons are handed over before StartUp, because their visibility is checked straight
  // after it.
  gate.termsButton = &terms;
  gate.privacyButton = &privacy;
  scene.StartUp();
  EXPECT_TRUE(terms.node().shown_self());
  EXPECT_FALSE(privacy.node().shown_self());
  gate.Click_TermsofService();
  gate.Click_PrivacyPolicy();  // no site: nothing opens
  EXPECT_EQ(platform.device_.OpenedUrls(), std::vector<std::string>{"https://dev.example/terms-of-service"});
}

}  // namespace
}  // namespace gh
