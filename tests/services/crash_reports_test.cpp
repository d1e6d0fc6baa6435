/*
 * Runs the crash reporter against an in-memory record store and checks what one report contains. A
 * PlatformHost in the bound scene carries the online services, and through them the records that a
 * report ends up in. The test reports once without consent, then stores consent, starts the scene
 * and reports again.
 */
#include "core/crash_reports.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/my_settings.h"
#include "core/platform_host.h"
#include "platform/config.h"
#include "platform/local/memory_preferences_store.h"
#include "platform/online_services.h"
#include "platform/platform.h"
#include "services/gdpr_accept.h"
#include "stub_platform.h"

namespace gh {
namespace {

// Keeps each appended line as parsed JSON beside its stream name. Text that is not valid JSON
// makes the parser throw, which fails the test.
struct Kept : RecordsApi {
  void Append(std::string_view stream, const std::string& line) override {
    lines.emplace_back(std::string(stream), nlohmann::json::parse(line));
  }
  std::vector<std::pair<std::string, nlohmann::json>> lines;
};

TEST(CrashReports, AReportCarriesTheUserDataAndTheLastTwentyBreadcrumbsAndNothingGoesBeforeConsent) {
  SaveStore store{std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())};
  SaveStore::Binder bindStore(store);
  Scene scene;
  Scene::Bind bind(scene);
  test::StubPlatform platform;  // the reporter reaches only the records
  Config config;
  Kept records;
  OnlineServices online;
  online.records = &records;
  scene.root().Add<PlatformHost>(platform, config).SetOnline(&online);

  // The records are already connected here, so an empty list can only come from the lack of
  // consent.
  ReportCrash("Before", "no consent yet");
  EXPECT_TRUE(records.lines.empty());

  MySettings::Save(SaveKeys::GDPRAccepted, true);  // consent given at an earlier start
  scene.root().AddChild("Gate").Add<GDPRAccept>();
  scene.StartUp();
  SetCrashUserData("charName=Ada;deviceName=Desk;BackendId=7");
  // Steps 0 to 24 are left, five more than are kept, so the oldest surviving one is 25 - 20 = step
  // 5.
  for (int i = 0; i < 25; ++i) LeaveCrashBreadcrumb("step " + std::to_string(i));
  ReportCrash("OnCloudDataLoaded", "bad data");
  ASSERT_EQ(records.lines.size(), 1u);
  const auto& [stream, line] = records.lines[0];
  EXPECT_EQ(stream, "crash");
  EXPECT_EQ(line["where"], "OnCloudDataLoaded");
  EXPECT_EQ(line["user"], "charName=Ada;deviceName=Desk;BackendId=7");
  ASSERT_EQ(line["breadcrumbs"].size(), 20u);
  EXPECT_EQ(line["breadcrumbs"].front(), "step 5");
  EXPECT_EQ(line["breadcrumbs"].back(), "step 24");
}

}  // namespace
}  // namespace gh
