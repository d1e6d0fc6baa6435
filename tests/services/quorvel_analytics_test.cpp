/*
 * Checks how analytics events fan out from static calls on the hub to the adapters in the scene,
 * and that consent holds them back. Recorder adapters write what they hear into one shared
 * journal, so a single comparison covers content, count and order across adapters. Rig builds the
 * save store, the scene, the hub, two recorders and the consent gate. A test then starts the scene
 * and lets consent come either from a click or from the save. The last test checks the same gate
 * on MyAnalytics, which is observed through its own event.
 */
#include "services/quorvel_analytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/my_settings.h"
#include "platform/local/memory_preferences_store.h"
#include "services/a_analytics_adapter.h"
#include "services/gdpr_accept.h"
#include "services/my_analytics.h"

namespace gh {
namespace {

// Writes every report it hears into a shared journal, under its own name.
class Recorder : public AAnalyticsAdapter {
 public:
  // The journal is held by reference, so entries from several recorders interleave in the order
  // they were called.
  Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void Note(const std::string& what) { journal_.push_back(name_ + ":" + what); }

  void OnLoading(QuorvelLoadingState, float) override { Note("loading"); }
  void OnTutorial(QuorvelFTUEStep step) override { Note("tutorial " + EnumName(step)); }
  void OnInvestment(GameEra, const InvestmentEntry&) override { Note("investment"); }
  void OnDorozevo(GameEra, float) override { Note("dorozevo"); }
  void OnAchievement(GameEra, const std::string& name, int, QuorvelAchievementState) override { Note(name); }
  void OnReinvest(GameEra, int) override { Note("reinvest"); }
  void OnTimeTravel(GameEra, GameEra) override { Note("travel"); }
  void OnTask(GameEra, TaskGoalType, const std::string&, QuorvelRewardType, int) override { Note("task"); }
  void OnDrone(GameEra, BoxState, QuorvelRewardType, int) override { Note("drone"); }
  void OnAdInteract(GameEra, MyAdLocation, MyAdState, QuorvelRewardType, double, float) override { Note("ad"); }
  void OnIAPVerified(GameEra, IAPSource, IAPsku, float) override { Note("verified"); }
  void OnIAPSuccess(const PurchaseProduct&, IAPsku, const std::string&, const std::string&) override {
    Note("purchase");
  }
  void OnResourceSink(GameEra, QuorvelResourceName, float, const std::string&, const std::string&) override {
    Note("sink");
  }
  void OnResourceSource(GameEra, QuorvelResourceName, float, const std::string&, const std::string&) override {
    Note("source");
  }
  void OnPushNotificationEvent(QuorvelPushNotificationEvent, const std::string& id) override {
    Note("push[" + id + "]");
  }
  void OnScreenVisitEvent(const std::string& screen, AnalyticsDataMap& data, float) override {
    // The size is noted before this recorder adds its own entry. With one map passed along, the
    // first adapter sees 0 entries and the second sees 1.
    Note(screen + " sees " + std::to_string(data.size()));
    data.emplace_back(name_, AnalyticsValue{true});
  }
  void OnStoreEvent(QuorvelStore, QuorvelStoreAction, const std::string& item, AnalyticsDataMap& data,
                    float value) override {
    // The map is left untouched, so both adapters report size 0. std::to_string prints six
    // decimals, which turns 12.5 into 12.500000.
    Note("store[" + item + "] " + std::to_string(data.size()) + " " + std::to_string(value));
  }

 private:
  std::vector<std::string>& journal_;
  std::string name_;
};

// Members are built in declaration order: the store and the scene are bound before any component
// is added, and the journal exists before the recorders refer to it. The tests expect "first" to
// hear ahead of "second", the order in which they are added here.
struct Rig {
  SaveStore store{std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())};
  SaveStore::Binder bind_store{store};
  Scene scene;
  Scene::Bind bind{scene};
  std::vector<std::string> journal;
  QuorvelAnalytics& hub = scene.root().AddChild("Hub").Add<QuorvelAnalytics>();
  Recorder& first = scene.root().AddChild("First").Add<Recorder>(journal, "first");
  Recorder& second = scene.root().AddChild("Second").Add<Recorder>(journal, "second");
  GDPRAccept& gate = scene.root().AddChild("Gate").Add<GDPRAccept>();
};

TEST(QuorvelAnalytics, NothingIsHeardBeforeConsentAndEveryAdapterHearsOnceAfterInOrder) {
  Rig rig;
  rig.scene.StartUp();
  // This step is dropped, not queued. Were it replayed after consent, "tutorial Complete" would
  // appear twice per adapter below.
  QuorvelAnalytics::CompleteTutorialStep(QuorvelFTUEStep::Complete);
  EXPECT_TRUE(rig.journal.empty());
  rig.gate.Click_Accept();
  for (int i = 0; i < 3; ++i) rig.scene.Frame(0.016f);
  QuorvelAnalytics::CompleteTutorialStep(QuorvelFTUEStep::Complete);
  // Accepting reports a tutorial step of its own, Accept_Gdpr, which comes ahead of the step
  // completed afterwards.
  EXPECT_EQ(rig.journal, (std::vector<std::string>{"first:tutorial Accept_Gdpr", "second:tutorial Accept_Gdpr",
                                                   "first:tutorial Complete", "second:tutorial Complete"}));
}

TEST(QuorvelAnalytics, MissingTextsAndMapsAreFilledAndOneMapIsShared) {
  Rig rig;
  // Unlike a click on the gate, stored consent reports no Accept_Gdpr step, so the journal starts
  // with the push.
  MySettings::Save(SaveKeys::GDPRAccepted, true);  // consent found stored: raised during the start
  rig.scene.StartUp();
  QuorvelAnalytics::PushNotification(QuorvelPushNotificationEvent::click);
  // The missing item arrives as an empty text and the null map as an empty map, so adapters can
  // use both without a check.
  QuorvelAnalytics::Store(QuorvelStore::pets, QuorvelStoreAction::click, std::nullopt, nullptr, 12.5f);
  QuorvelAnalytics::ScreenVisit("App_Help", nullptr, 3);
  EXPECT_EQ(rig.journal, (std::vector<std::string>{"first:push[]", "second:push[]", "first:store[] 0 12.500000",
                                                   "second:store[] 0 12.500000", "first:App_Help sees 0",
                                                   "second:App_Help sees 1"}));
}

TEST(QuorvelAnalytics, ATornDownAdapterHearsNothingMoreAndLoadingTimeStartsAtZero) {
  Rig rig;
  MySettings::Save(SaveKeys::GDPRAccepted, true);
  rig.scene.StartUp();
  rig.first.node().Destroy();
  // One frame passes between Destroy and the next report, so nothing is said here about a report
  // made within the same frame.
  rig.scene.Frame(0.016f);
  QuorvelAnalytics::PushNotification(QuorvelPushNotificationEvent::enable, "id7");
  EXPECT_EQ(rig.journal, (std::vector<std::string>{"second:push[id7]"}));
  // No loading was started in this run, so ending it must give 0 and not a time measured from
  // elsewhere.
  EXPECT_EQ(rig.hub.LoadingTimeTracker(QuorvelLoadingState::End), 0);
  EXPECT_FALSE(rig.hub.isLoading);
}

TEST(MyAnalytics, SendsNothingBeforeConsent) {
  Rig rig;
  MyAnalytics& direct = rig.scene.root().AddChild("Direct").Add<MyAnalytics>();
  std::vector<std::string> sent;
  direct.OnDesignEvent.Subscribe(direct, [&](const std::string& e) { sent.push_back(e); });
  rig.scene.StartUp();
  // The same text is sent before and after consent. A single entry at the end shows that the first
  // one was discarded.
  MyAnalytics::DesignEvent("Campaign_1");
  EXPECT_TRUE(sent.empty());
  rig.gate.Click_Accept();
  MyAnalytics::DesignEvent("Campaign_1");
  EXPECT_EQ(sent, (std::vector<std::string>{"Campaign_1"}));
}

}  // namespace
}  // namespace gh
