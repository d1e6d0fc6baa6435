// Each report of the hub, as the three analytics adapters hand it to their services.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/my_settings.h"
#include "core/platform_host.h"
#include "data/investment_entry.h"
#include "events/box_state.h"
#include "goals/task_goal_type.h"
#include "platform/config.h"
#include "platform/local/local_device.h"
#include "platform/local/memory_preferences_store.h"
#include "platform/local/virtual_clock.h"
#include "platform/online_services.h"
#include "platform/platform.h"
#include "services/analytics/engine_analytics_adapter.h"
#include "services/analytics/game_flow_analytics_adapter.h"
#include "services/analytics/my_tracker_old.h"
#include "services/analytics/tracker_analytics_adapter.h"
#include "services/gdpr_accept.h"
#include "services/my_analytics.h"
#include "services/quorvel_analytics.h"
#include "stub_platform.h"

namespace gh {
namespace {

using NoPlatform = test::ClockAndDevicePlatform;

// What reaches the services, one line per call, without the fields that only name the service's session.
struct Lines : RecordsApi {
  std::vector<std::string> lines;
  void Append(std::string_view stream, const std::string& json) override {
    // Records for other streams are left out, so they cannot upset the exact comparisons in the
    // tests.
    if (stream == "analytics") lines.push_back(json);
  }
  // Hands over the lines and leaves an empty list behind, so each call returns only what was
  // written since the one before.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// A scene with the hub, its three adapters, the old tracker and the consent gate, all writing to
// one list. Members are built in the order they stand: the store comes before its binder, the
// scene before its bind, and the records before the services that point to them. Keep that order
// when adding a member.
struct Rig {
  SaveStore store{std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())};
  SaveStore::Binder bindStore{store};
  Scene scene;
  Scene::Bind bind{scene};
  NoPlatform platform;
  Config config;
  Lines records;
  // Only the records are set; the other services keep their default values. It holds a pointer, so
  // `records` has to stay alive as long as the services are used.
  OnlineServices online{.records = &records};
  Rig() {
    // The host gets the online services before the hub and the adapters are added, and all of them
    // are in place before the scene starts.
    scene.root().Add<PlatformHost>(platform, config).SetOnline(&online);
    scene.root().AddChild("Hub").Add<QuorvelAnalytics>();
    scene.root().AddChild("Direct").Add<MyAnalytics>();
    // Tracker, game flow, engine: the expected lines in the table below follow this same order.
    scene.root().AddChild("Tracker").Add<TrackerAnalyticsAdapter>();
    scene.root().AddChild("GameFlow").Add<GameFlowAnalyticsAdapter>();
    scene.root().AddChild("Engine").Add<EngineAnalyticsAdapter>();
    scene.root().AddChild("Old").Add<MyTrackerOld>();
    // The scene owns the gate; the pointer is kept only so that Consent can click it.
    gate = &scene.root().AddChild("Gate").Add<GDPRAccept>();
    scene.StartUp();
  }
  // Accepts through the gate as a player would, gives the scene three frames to pass the consent
  // on, and then discards whatever was written on the way. A test that expects lines from a report
  // has to call this first, and should take any earlier lines it cares about before the call.
  void Consent() {
    gate->Click_Accept();
    for (int i = 0; i < 3; ++i) scene.Frame(1.f / 60);
    records.Take();
  }
  GDPRAccept* gate = nullptr;
};

// `raise` is a function so that the report is made in the loop, when its turn comes, and not while
// the table is built. The expected calls are whole JSON texts, so the order of the fields and the
// form of a number (0 or 0.0) count too.
struct Case {
  const char* report;
  std::function<void()> raise;
  std::vector<const char*> expected;  // the calls, in the adapters' order
};

TEST(AnalyticsAdapters, EveryReportBecomesTheEventsOfItsTables) {
  Rig rig;
  // Raised before consent, so none of the services may have a line for it.
  QuorvelAnalytics::CompleteTutorialStep(QuorvelFTUEStep::Complete);
  EXPECT_TRUE(rig.records.Take().empty()) << "nothing before consent";
  rig.Consent();

  // The investment case captures this entry by reference, so it has to live as long as the table.
  // Its 4 and 12 come back as level and count: as text from the tracker and game flow, as numbers
  // from the engine.
  InvestmentEntry ie;
  ie.level = 4;
  ie.qty = 12;
  // Each list is complete: an adapter without an event for a report simply has no line. The
  // tracker writes its parameters as text and the engine keeps numbers, so version 7 is "7.0" for
  // the one and 7.0 for the other. Game flow's design events join their parts with colons into one
  // id, as in FTUE:25:Popup_TapQuickly. One report can also give two calls to the same service:
  // the consent step is both a first_interaction and a tutorial_step for the engine.
  const Case
      cases[] =
          {
              {"tutorial",
               [] { QuorvelAnalytics::CompleteTutorialStep(QuorvelFTUEStep::Popup_TapQuickly); },
               {R"({"service":"tracker","call":"event","event":"V3_ftue","params":{"stepId":"25","stepName":"Popup_TapQuickly","timePlayed":"0"},"timed":false})",
                R"({"service":"gameflow","call":"design","id":"FTUE:25:Popup_TapQuickly","value":0.0})",
                R"({"service":"engine","call":"standard","event":"tutorial_step","args":{"tutorialId":"FTUE","stepIndex":25},"data":{"stepName":"Popup_TapQuickly","timePlayed":0.0}})"}},
              {"consent step",
               [] { QuorvelAnalytics::CompleteTutorialStep(QuorvelFTUEStep::Accept_Gdpr); },
               {R"({"service":"tracker","call":"event","event":"V3_ftue","params":{"stepId":"0","stepName":"Accept_Gdpr","timePlayed":"0"},"timed":false})",
                R"({"service":"gameflow","call":"design","id":"FTUE:0:Accept_Gdpr","value":0.0})",
                R"({"service":"engine","call":"standard","event":"first_interaction","args":{"actionId":"Accept_Gdpr"}})",
                R"({"service":"engine","call":"standard","event":"tutorial_step","args":{"tutorialId":"FTUE","stepIndex":0},"data":{"stepName":"Accept_Gdpr","timePlayed":0.0}})"}},
              {"investment",
               [&ie] { QuorvelAnalytics::BuyInvestment(GameEra::Prehistoric, ie); },
               {R"({"service":"tracker","call":"event","event":"V3_investment","params":{"era":"Prehistoric","level":"4","count":"12"},"timed":false})",
                R"({"service":"gameflow","call":"progression","status":"Complete","progression01":"Investment_Prehistoric","progression02":"4","progression03":"12"})",
                R"({"service":"engine","call":"standard","event":"level_up","args":{"levelName":"Investment"},"data":{"era":"Prehistoric","level":4,"count":12}})"}},
              {"software",
               [] { QuorvelAnalytics::BuyDorozevo(GameEra::Modern, 7); },
               {R"({"service":"tracker","call":"event","event":"V3_dorozevo","params":{"era":"Modern","version":"7.0"},"timed":false})",
                R"({"service":"gameflow","call":"progression","status":"Complete","progression01":"Dorozevo_Modern","progression02":"7.0"})",
                R"({"service":"engine","call":"standard","event":"level_up","args":{"levelName":"Dorozevo"},"data":{"era":"Modern","version":7.0}})"}},
              {"collected achievement",
               [] {
                 // A collected achievement gives the engine no line; its achievement_unlocked
                 // belongs to the complete state, which has a case of its own further down.
                 QuorvelAnalytics::TrackAchievement(GameEra::Modern, "Tapper", 2, QuorvelAchievementState::collected);
               },
               {R"({"service":"tracker","call":"event","event":"V3_achievement","params":{"era":"Modern","name":"Tapper","tier":"2","state":"collected"},"timed":false})",
                R"({"service":"gameflow","call":"design","id":"Achievement:Tapper:2:collected"})"}},
              {"time travel",
               [] { QuorvelAnalytics::StartTimeTravel(GameEra::Modern, GameEra::Fantasy); },
               {R"({"service":"tracker","call":"event","event":"V3_time_travel","params":{"from_era":"Modern","to_era":"Fantasy"},"timed":false})",
                R"({"service":"gameflow","call":"design","id":"TimeTravel:Fantasy"})",
                R"({"service":"engine","call":"custom","event":"TimeTravel","data":{"fromEra":"Modern","toEra":"Fantasy"}})"}},
              {"offline ad",
               [] {
                 // With an offline ad the time counts: the 3600 becomes game flow's value and the
                 // engine's timeOffline, while the amount of 0 is written by the tracker alone.
                 // Declined turns into the engine's ad_skip.
                 QuorvelAnalytics::TrackAdInteract(GameEra::Modern, MyAdLocation::offlineDouble, MyAdState::declined,
                                                   QuorvelRewardType::DoubleOffline, 0, 3600);
               },
               {R"({"service":"tracker","call":"event","event":"V3_ad_interact","params":{"era":"Modern","source":"offlineDouble","state":"declined","reward_type":"DoubleOffline","reward_amount":"0","time":"3600"},"timed":false})",
                R"({"service":"gameflow","call":"design","id":"AdInteract:offlineDouble:DoubleOffline:declined","value":3600.0})",
                R"({"service":"engine","call":"standard","event":"ad_skip","args":{"rewarded":true,"placementId":"offlineDouble"},"data":{"era":"Modern","rewardType":"DoubleOffline","timeOffline":3600.0,"adState":"declined"}})"}},
              {"task",
               [] {
                 // Tasks reach the tracker only, and the goal type is written by its name,
                 // "boxes".
                 QuorvelAnalytics::TrackTask(GameEra::Modern, TaskGoalType::boxes, "complete",
                                             QuorvelRewardType::Veriduvi, 5);
               },
               {R"({"service":"tracker","call":"event","event":"V3_task","params":{"era":"Modern","name":"boxes","state":"complete","reward_type":"Veriduvi","reward_amount":"5"},"timed":false})"}},
              {"drone",
               [] {
                 // Drones, too, are reported by the tracker alone, with the box state and the
                 // reward type written as names.
                 QuorvelAnalytics::TrackDrone(GameEra::Futuretopia, BoxState::opened, QuorvelRewardType::CoinBlast, 3);
               },
               {R"({"service":"tracker","call":"event","event":"V3_drone","params":{"era":"Futuretopia","state":"opened","reward_type":"CoinBlast","reward_amount":"3"},"timed":false})"}},
              {"card ad",
               [] {
                 // The counterpart of the offline ad: here the amount of 2.5 is game flow's value
                 // and the engine's rewardAmount, and the time of 0 is written by the tracker
                 // alone. Completed turns into ad_complete, which carries no adState.
                 QuorvelAnalytics::TrackAdInteract(GameEra::Modern, MyAdLocation::cardEvent, MyAdState::completed,
                                                   QuorvelRewardType::TapBuff, 2.5, 0);
               },
               {R"({"service":"tracker","call":"event","event":"V3_ad_interact","params":{"era":"Modern","source":"cardEvent","state":"completed","reward_type":"TapBuff","reward_amount":"2.5","time":"0"},"timed":false})",
                R"({"service":"gameflow","call":"design","id":"AdInteract:cardEvent:TapBuff:completed","value":2.5})",
                R"({"service":"engine","call":"standard","event":"ad_complete","args":{"rewarded":true,"placementId":"cardEvent"},"data":{"era":"Modern","rewardType":"TapBuff","rewardAmount":2.5}})"}},
              {"achievement complete",
               [] {
                 // Same calls as for the collected state, plus the engine's unlock, which names
                 // the achievement and the era but not the tier.
                 QuorvelAnalytics::TrackAchievement(GameEra::Fantasy, "Tapper", 3, QuorvelAchievementState::complete);
               },
               {R"({"service":"tracker","call":"event","event":"V3_achievement","params":{"era":"Fantasy","name":"Tapper","tier":"3","state":"complete"},"timed":false})",
                R"({"service":"gameflow","call":"design","id":"Achievement:Tapper:3:complete"})",
                R"({"service":"engine","call":"standard","event":"achievement_unlocked","args":{"achievementId":"Tapper"},"data":{"era":"Fantasy"}})"}},
              {"deraravuv earned",
               [] {
                 // The item's type comes before its id in the call: "Email" ends up as the type
                 // and "12" as the id. The engine's line carries the id but not the type.
                 QuorvelAnalytics::ResourceSource(GameEra::Modern, QuorvelResourceName::Deraravuv, 25, "Email", "12");
               },
               {R"({"service":"tracker","call":"event","event":"V3_resource_source","params":{"era":"Modern","resourceName":"Deraravuv","amount":"25","item_id":"12","item_type":"Email"},"timed":false})", R"({"service":"gameflow","call":"resource","flow":"Source","currency":"Deraravuv","amount":25.0,"itemType":"Email","itemId":"12"})", R"({"service":"engine","call":"standard","event":"item_acquired","args":{"currencyType":"soft","transactionContext":"unknown","amount":25.0,"itemId":"12","balance":0.0},"data":{"resourceName":"Deraravuv"}})"}},
              {"bitcoins spent",
               [] {
                 // This spending of Bitcoins gives one line, from the tracker, whereas the
                 // Deraravuv earned above reach all three services.
                 QuorvelAnalytics::ResourceSink(GameEra::Modern, QuorvelResourceName::Bitcoins, 50, "Software", "7");
               },
               {R"({"service":"tracker","call":"event","event":"V3_resource_sink","params":{"era":"Modern","resourceName":"Bitcoins","amount":"50","item_id":"7","item_type":"Software"},"timed":false})"}},
              {"push enable",
               [] { QuorvelAnalytics::PushNotification(QuorvelPushNotificationEvent::enable); },
               {R"({"service":"tracker","call":"event","event":"V3_push_notification","params":{"type":"enable","timePlayed":"0"},"timed":false})",
                R"({"service":"gameflow","call":"design","id":"PushNotification:enable","value":0.0})",
                R"({"service":"engine","call":"standard","event":"push_notification_enable","args":{},"data":{"timePlayed":0.0}})"}},
              {"push click",
               [] { QuorvelAnalytics::PushNotification(QuorvelPushNotificationEvent::click, "m42"); },
               {R"({"service":"tracker","call":"event","event":"V3_push_notification","params":{"type":"click","messageId":"m42","timePlayed":"0"},"timed":false})",
                R"({"service":"gameflow","call":"design","id":"PushNotification:click:m42","value":0.0})",
                R"({"service":"engine","call":"standard","event":"push_notification_click","args":{"messageId":"m42"}})"}},
              {"screen visit",
               [] { QuorvelAnalytics::ScreenVisit("App_Help", nullptr, 12); },
               {R"({"service":"tracker","call":"event","event":"V3_screen_visit","params":{"value":"12"},"timed":false})",
                R"({"service":"gameflow","call":"design","id":"ScreenVisit:App_Help","value":12.0})",
                R"({"service":"engine","call":"standard","event":"screen_visit","args":{"screenName":"App_Help"},"data":{"value":12.0}})"}},
              {"pet bought",
               [] { QuorvelAnalytics::Store(QuorvelStore::pets, QuorvelStoreAction::click, "3", nullptr, 1); },
               {R"({"service":"tracker","call":"event","event":"V3_store_click","params":{"store":"pets","itemId":"3","value":"1"},"timed":false})",
                R"({"service":"gameflow","call":"design","id":"StoreClick:pets:3","value":1.0})",
                R"({"service":"engine","call":"standard","event":"store_item_click","args":{"storeType":"soft","itemId":"3"},"data":{"store":"pets","value":1.0}})"}},
          };
  // One rig serves all the cases, with consent given once. No frame runs in between, so each
  // report has to be written within the call that raises it.
  for (const Case& c : cases) {
    c.raise();
    // Turned into strings so that the comparison is by text and not by pointer.
    std::vector<std::string> expected(c.expected.begin(), c.expected.end());
    // Compares the number and order of the calls as well, so an extra line fails just like a
    // missing one. Taking the lines also leaves the list empty for the next case.
    EXPECT_EQ(rig.records.Take(), expected) << c.report;
  }
}

TEST(AnalyticsAdapters, PathsTakeAtLeastOneEntryAndTheOldTrackerWaitsForConsent) {
  // Text, a whole number and a truth value, to show how each is written in a path; the fourth
  // entry lies beyond the limit of three used first.
  AnalyticsDataMap four{{"a", {std::string("1")}}, {"b", {int64_t(2)}}, {"c", {true}}, {"d", {std::string("x")}}};
  // The values follow each other, each after a colon, without their keys; true is written as
  // "True".
  EXPECT_EQ(GameFlowAnalyticsAdapter::BuildPathFromDict(four, 3), ":1:2:True");
  // A limit of 0 still takes the first entry.
  EXPECT_EQ(GameFlowAnalyticsAdapter::BuildPathFromDict(four, 0), ":1");
  // With no entries there is nothing to take, so the path is empty and has no colon either.
  EXPECT_EQ(GameFlowAnalyticsAdapter::BuildPathFromDict({}, 3), "");

  Rig rig;
  MyTrackerOld* old = MyTrackerOld::InstanceIfAny();
  // Stops here if the scene has no old tracker, since the pointer is used on the next line.
  ASSERT_NE(old, nullptr);
  old->LogEvent(TrackerEvent::ShareStart, TrackerParams::Source, "Stats");
  EXPECT_TRUE(rig.records.Take().empty());
  rig.Consent();
  // Exactly the call from before, so only the consent can account for the different result.
  old->LogEvent(TrackerEvent::ShareStart, TrackerParams::Source, "Stats");
  // The old tracker writes to two services by itself, the engine first and the tracker second, the
  // reverse of the order in which the adapters answer the hub. Its tracker line also has no
  // "timed" field.
  EXPECT_EQ(rig.records.Take(),
            (std::vector<std::string>{
                R"({"service":"engine","call":"custom","event":"ShareStart","data":{"Source":"Stats"}})",
                R"({"service":"tracker","call":"event","event":"ShareStart","params":{"Source":"Stats"}})"}));
}

}  // namespace
}  // namespace gh
