/*
 * Drives the news client against the library object in the same scene, through repeated session
 * starts and through showing and dismissing creatives and the more-games page. The tests call the
 * client's static methods, then compare the calls the library logged with the callbacks the
 * listener heard. Listening is a separate step, so a test can also see what happens while nobody
 * has subscribed.
 */
#include "services/tivvet_news_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace gh {
namespace {

struct NewsBridge : ::testing::Test {
  Scene scene;
  Scene::Bind bind{scene};
  Object listener;
  // The references are set in the order written, so the library is in the scene before the client,
  // and both are there when the constructor starts the scene.
  TivvetNewsLibrary& library = scene.root().AddChild("Library").Add<TivvetNewsLibrary>();
  TivvetNewsClient& bridge = scene.root().AddChild("Bridge").Add<TivvetNewsClient>();
  std::vector<std::string> heard;

  NewsBridge() { scene.StartUp(); }
  void Listen() {
    bridge.OnWillShowCreative.Subscribe(listener, [this](bool mute) { heard.push_back(mute ? "show muted" : "show"); });
    bridge.OnDidDismissCreative.Subscribe(listener, [this](bool) { heard.push_back("dismiss"); });
    bridge.OnWillShowMoreGames.Subscribe(listener, [this] { heard.push_back("show more"); });
    bridge.OnDidDismissMoreGames.Subscribe(listener, [this] { heard.push_back("dismiss more"); });
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scene.Frame(1.f / 60);
  }
  // Counts exact matches of the whole logged text, argument included.
  int Calls(const std::string& call) const { return int(std::count(library.calls.begin(), library.calls.end(), call)); }
};

TEST_F(NewsBridge, TheSessionStartsOnceAndAPushedCampaignIsPassedOnOnceButTheCallbacksEveryTime) {
  TivvetNewsClient::StartSession("google", false);
  EXPECT_TRUE(bridge.initialized());
  TivvetNewsClient::StartSession("google", false);
  EXPECT_EQ(library.calls, (std::vector<std::string>{"startSession google"}));
  library.launchCampaign = "spring";
  // The same campaign is still waiting at the second of these starts, yet it must be passed on a
  // single time.
  TivvetNewsClient::StartSession("google", false);
  TivvetNewsClient::StartSession("google", false);
  EXPECT_EQ(Calls("onNewIntent spring"), 1);
  EXPECT_EQ(bridge.campaignFromLastIntent(), "spring");
  library.launchCampaign = "summer";
  TivvetNewsClient::StartSession("google", false);
  EXPECT_EQ(Calls("onNewIntent summer"), 1);
  // Five starts, five registrations: unlike the session and the campaign, the callbacks are
  // registered anew at every start.
  EXPECT_EQ(library.registrations, 5);
}

// The game pauses itself when a creative is about to show, so the dismissal must come on a clock of its own.
TEST_F(NewsBridge, EveryCreativeThatIsAnnouncedIsDismissedAlsoWhileTheGameStandsStill) {
  TivvetNewsClient::StartSession("google", false);
  TivvetNewsClient::ShowCreative();
  Frames(10);
  EXPECT_TRUE(heard.empty()) << "nobody listening: the callbacks are dropped";

  Listen();
  TivvetNewsClient::ShowCreative();
  Frames(2);
  ASSERT_EQ(heard, (std::vector<std::string>{"show"}));
  // Scene time stops with the creative still open, so a dismissal timed by it would never come.
  scene.set_time_scale(0);
  Frames(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"show", "dismiss"}));
  TivvetNewsClient::ShowMoreGames();
  TivvetNewsClient::ShowCreative(true);
  Frames(10);
  // The two overlap: both are announced before either is dismissed, and they close in the order
  // they opened.
  EXPECT_EQ(heard, (std::vector<std::string>{"show", "dismiss", "show more", "show", "dismiss more", "dismiss"}));
  EXPECT_EQ(Calls("showCreative explicit"), 1);
}

}  // namespace
}  // namespace gh
