/*
 * Tests the ad facade against a scripted service, a sponsor break and no service at all. The
 * facade passes a request on some frames later, the service reports through the listener it got at
 * Init, and the caller's callback receives 1 for watched or shown, 0 for failed or cancelled and
 * -1 when nothing was available. An open ad sets the scene's time scale to 0 and its end restores
 * 1. Start must run before any request, as it builds the facade and starts the scene.
 */
#include "goals/video_mediation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "../core/fake_clock.h"
#include "core/d.h"
#include "core/game_vars.h"
#include "core/my_settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "platform/local/memory_preferences_store.h"
#include "platform/preferences.h"
#include "services/gdpr_accept.h"

namespace gh {
namespace {

// An ad service whose events the test sends itself, in any order.
class ScriptedAds : public AdService {
 public:
  void Init(const std::string&, bool consent, AdServiceListener& l) override {
    // Null until Init has run, so a test can send events only after a Start with consent.
    listener = &l;
    // Keeps the consent value, not the mere fact of the call, so it stays false if Init comes
    // without consent.
    initialised = consent;
  }
  void SetAdaptersDebug(bool) override {}
  bool IsRewardedVideoAvailable() const override { return ready; }
  void ShowRewardedVideo() override { ++videosShown; }
  bool IsInterstitialReady() const override { return ready; }
  void ShowInterstitial() override { ++adsShown; }
  void OnApplicationPause(bool) override {}

  AdServiceListener* listener = nullptr;
  bool initialised = false, ready = true;
  int videosShown = 0, adsShown = 0;
};

class VideoMediationTest : public ::testing::Test {
 protected:
  VideoMediationTest() {
    store.currentEra = GameEra::Modern;
    vars = &scene.root().Add<GameVars>();
  }

  // The service is handed over before the scene starts. Without consent OnGDPRDone is not called,
  // which leaves the facade as it is while the question is still open.
  VideoMediation& Start(bool consent = true, AdService* with = nullptr) {
    if (consent) MySettings::Save(SaveKeys::GDPRAccepted, true);
    scene.root().AddChild("Consent").Add<GDPRAccept>();
    ads = &scene.root().AddChild("Ads").Add<VideoMediation>();
    ads->SetService(with ? with : &service);
    scene.StartUp();
    if (consent) ads->OnGDPRDone();
    return *ads;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(1.0f / 60);
  }
  // Asks for a video and lets the facade's two frames pass, so that the service has been asked to show it.
  void Request() {
    // Answers are collected in a list, so a callback that runs twice shows up as an extra entry.
    ads->ShowVideo(MyAdLocation::offlineDouble, MyVideoProviders::all, [this](int r) { answers.push_back(r); });
    Frames(3);
  }
  AdServiceListener& events() { return *service.listener; }
  int Saved(SaveKeys key) { return MySettings::Load(key, 0); }

  // The order of these members matters: they are destroyed in reverse, so the scene goes while the
  // store it may use is still bound.
  SaveStore store{std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())};
  SaveStore::Binder bind{store};
  Scene scene;
  Scene::Bind sceneBind{scene};
  GameVars* vars = nullptr;
  ScriptedAds service;
  VideoMediation* ads = nullptr;
  std::vector<int> answers;
};

TEST_F(VideoMediationTest, BeforeConsentNothingIsAvailableAndAVideoAnswersMinusOne) {
  Start(false);
  EXPECT_FALSE(ads->VideoOffersAvailable());
  EXPECT_FALSE(ads->AdOffersAvailable(MyAdLocation::emailReward));
  ads->ShowVideo(MyAdLocation::cardEvent, MyVideoProviders::all, [this](int r) { answers.push_back(r); });
  EXPECT_TRUE(answers.empty()) << "not within the call";
  Frames(3);
  EXPECT_EQ(answers, std::vector<int>{-1});
  EXPECT_EQ(service.videosShown, 0);
  EXPECT_FALSE(service.initialised);
}

TEST_F(VideoMediationTest, TheAnswerFollowsTheRewardEventWhenEverItComesBeforeTheCheck) {
  struct Case {
    const char* name;
    double rewardAfterClose;  // seconds; negative: before the close, NaN: never
    int answer;
  };
  const Case cases[] = {{"reward, then close", -1, 1}, {"reward 0.05 s after close", 0.05, 1}, {"no reward", NAN, 0}};
  for (const Case& c : cases) {
    answers.clear();
    // Started once for all cases, so the service's and the save's counters run on from case to
    // case.
    if (!ads) Start();
    Request();
    ASSERT_EQ(service.videosShown > 0, true) << c.name;
    events().OnVideoOpened();
    events().OnVideoOpened();  // a repeated event pauses once
    EXPECT_EQ(scene.time_scale(), 0) << c.name;
    // NaN compares false with both < and >, so the last case sends no reward at all.
    if (c.rewardAfterClose < 0) events().OnVideoRewarded("p");
    events().OnVideoClosed();
    EXPECT_EQ(scene.time_scale(), 1) << c.name;
    if (c.rewardAfterClose > 0) {
      // 0.05 s is 3 frames, which puts the reward after the close but before the answer is given.
      Frames(int(c.rewardAfterClose * 60));
      events().OnVideoRewarded("p");
    }
    // 12 frames are 0.2 s, enough for the check that follows the close to give its answer.
    Frames(12);
    EXPECT_EQ(answers, std::vector<int>{c.answer}) << c.name;
  }
  // Two of the three cases were rewarded.
  EXPECT_EQ(Saved(SaveKeys::totalAdsWatched), 2);
}

TEST_F(VideoMediationTest, ARewardThatComesTooLateDoesNotPayTheNextCancelledVideo) {
  Start();
  Request();
  events().OnVideoOpened();
  events().OnVideoClosed();
  Frames(12);
  // If this reward were remembered, the next request, closed without one, would answer 1 instead
  // of 0.
  events().OnVideoRewarded("late");  // after the answer
  Request();
  events().OnVideoOpened();
  events().OnVideoClosed();
  Frames(12);
  EXPECT_EQ(answers, (std::vector<int>{0, 0}));
}

TEST_F(VideoMediationTest, AShowFailureAnswersZeroAtOnceAndNamesTheErrorOnlyInTheDebugMenu) {
  Start();
  Request();
  events().OnVideoOpened();
  events().OnVideoShowFailed({7, "no fill"});
  // No frame runs between the failure and this check, so the answer has to come from within the
  // event.
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_EQ(scene.time_scale(), 1);
  EXPECT_EQ(Saved(SaveKeys::totalAdsFailed), 1);
  EXPECT_EQ(ads->LastErrorString().find("Mediation Error"), std::string::npos);
  // Switched on after the failure, so the error must be kept and the text put together when it is
  // asked for.
  vars->DebugMenu = true;
  EXPECT_NE(ads->LastErrorString().find("\n\nMediation Error: code 7: no fill"), std::string::npos);
}

TEST_F(VideoMediationTest, FailVideoNowAnswersThePendingRequestAndAlwaysCounts) {
  Start();
  // With no request pending nobody is answered, yet the call counts; with the one below that makes
  // 2.
  ads->FailVideoNow(0);
  EXPECT_TRUE(answers.empty());
  Request();
  ads->FailVideoNow(0);
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_EQ(Saved(SaveKeys::totalAdsInterrupted), 2);
}

TEST_F(VideoMediationTest, AShownInterstitialAnswersItsCallerAndNoneReadyAnswersMinusOne) {
  Start();
  ads->ShowAd(MyAdLocation::emailReward, MyAdProviders::NetworkD, [this](int r) { answers.push_back(r); });
  Frames(3);
  ASSERT_EQ(service.adsShown, 1);
  events().OnInterstitialShown();
  EXPECT_EQ(scene.time_scale(), 0);
  events().OnInterstitialClosed();
  EXPECT_EQ(scene.time_scale(), 1);
  service.ready = false;
  ads->ShowAd(MyAdLocation::emailReward, MyAdProviders::NetworkD, [this](int r) { answers.push_back(r); });
  // The test sends no event this time, so the -1 comes from the facade itself.
  Frames(3);
  EXPECT_EQ(answers, (std::vector<int>{1, -1}));
}

TEST_F(VideoMediationTest, SimulatedAdIssuesFindAVideoOnlyEverySeventeenthAsk) {
  Start();
  vars->DebugSimulateAdIssues = true;
  int found = 0;
  // 34 is twice 17, so two asks succeed wherever in its cycle the counter starts. The service
  // reports ready throughout, so the misses come from the simulation.
  for (int i = 0; i < 34; ++i) found += ads->VideoOffersAvailable();
  EXPECT_EQ(found, 2);
}

TEST_F(VideoMediationTest, InTheEditorWithoutAServiceAVideoIsWatchedAtOnceOrFailsWhenIssuesAreSimulated) {
  FakeClock clock;
  scene.root().AddChild("Log").Add<D>(clock, true);
  Start();
  // Removed after Start, because Start replaces a null service with the scripted one.
  ads->SetService(nullptr);
  ads->ShowVideo(MyAdLocation::cardEvent, MyVideoProviders::all, [this](int r) { answers.push_back(r); });
  // 2 + 60 = 62 frames are needed, and the rest is margin.
  Frames(70);  // two frames and the editor's second
  EXPECT_EQ(answers, std::vector<int>{1});
  EXPECT_EQ(Saved(SaveKeys::totalAdsWatched), 1);
  vars->DebugSimulateAdIssues = true;
  ads->ShowVideo(MyAdLocation::cardEvent, MyVideoProviders::all, [this](int r) { answers.push_back(r); });
  Frames(70);
  EXPECT_EQ(answers, (std::vector<int>{1, 0}));
  EXPECT_EQ(Saved(SaveKeys::totalAdsFailed), 1);
}

// ---- The sponsor break ----

class SponsorBreakTest : public VideoMediationTest {
 protected:
  // The break is built before Start, which hands it to the facade as the service. The scripted
  // service then gets no Init, so events() must not be used in these tests.
  void SetUp() override {
    Node& root = scene.root().AddChild("Break");
    sponsor = &root.Add<SponsorBreak>();
    Node& panel = root.AddChild("Panel");
    sponsor->panel = &panel;
    sponsor->lblCountdown = &panel.AddChild("Countdown").Add<Label>();
    Start(true, sponsor);
  }
  // Frames of unscaled time, as the game stands still during a break.
  void Seconds(double seconds) { Frames(int(seconds * 60 + 0.5)); }
  SponsorBreak* sponsor = nullptr;
};

TEST_F(SponsorBreakTest, WatchedToTheEndItPaysAndCancelledItDoesNot) {
  Request();
  ASSERT_TRUE(sponsor->showing());
  EXPECT_EQ(sponsor->lblCountdown->text(), "5");
  EXPECT_EQ(scene.time_scale(), 0);
  Seconds(4.5);
  // About half a second of the five is left and the label says 1, so the countdown rounds up.
  EXPECT_EQ(sponsor->lblCountdown->text(), "1");
  EXPECT_TRUE(answers.empty());
  // 4.5 s and 1 s pass the five-second mark.
  Seconds(1);
  EXPECT_FALSE(sponsor->showing());
  EXPECT_EQ(answers, std::vector<int>{1});

  Request();
  // Two of the five seconds have gone, so the cancel falls in the middle of the break.
  Seconds(2);
  sponsor->Click_Cancel();
  Seconds(0.5);
  EXPECT_EQ(answers, (std::vector<int>{1, 0}));
  EXPECT_EQ(scene.time_scale(), 1);
}

TEST_F(SponsorBreakTest, ABreakToldToFailAnswersZeroAndOneNotReadyIsNotOffered) {
  sponsor->FailNextShow({3, "the sponsor is out"});
  Request();
  EXPECT_EQ(answers, std::vector<int>{0});
  sponsor->SetReady(false);
  EXPECT_FALSE(ads->VideoOffersAvailable());
  Request();
  // 0 is a break that was asked for and failed; -1 is one that was not available.
  EXPECT_EQ(answers, (std::vector<int>{0, -1}));
}

// ---- The watch button's readiness ----

TEST_F(VideoMediationTest, AWatchButtonWaitsWithTheSpinnerRestsAndShowsOnceAVideoIsReady) {
  Start();
  service.ready = false;
  Node& panel = scene.root().AddChild("Watch");
  IsAdReady& ready = panel.Add<IsAdReady>();
  ready.watchButton = &panel.AddChild("Watch");
  ready.loadingIndicator = &panel.AddChild("Spinner");
  ready.noAdLabel = &panel.AddChild("Label").Add<Label>();
  // Hidden for a frame and then shown, so that the wait is measured from a new showing.
  panel.SetShown(false);
  Frames(1);
  panel.SetShown(true);
  Frames(1);
  EXPECT_FALSE(ready.watchButton->IsShown());
  EXPECT_TRUE(ready.loadingIndicator->IsShown());
  // 306 frames are 5.1 s, just past the five seconds of looking, when the spinner rests.
  Frames(5 * 60 + 6);
  EXPECT_FALSE(ready.loadingIndicator->IsShown());
  EXPECT_EQ(ready.noAdLabel->text(), "Still trying");
  // 62 frames are a little over a second, after which the search starts again.
  Frames(62);
  EXPECT_TRUE(ready.loadingIndicator->IsShown());
  EXPECT_EQ(ready.noAdLabel->text(), "Loading video");
  service.ready = true;
  // 31 frames are just over half a second, the time within which a video that has become ready
  // must be noticed.
  Frames(31);
  EXPECT_TRUE(ready.watchButton->IsShown());
  EXPECT_FALSE(ready.loadingIndicator->IsShown());
}

}  // namespace
}  // namespace gh
