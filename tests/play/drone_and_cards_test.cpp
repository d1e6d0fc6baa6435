// The drone's boxes and the card events, played by taps.
#include <cstring>

#include "events/shipping_box.h"
#include "platform/base64.h"
#include "play_fixture.h"
#include "scene/game.h"

namespace gh::play {
namespace {

class DroneAndCards : public Play {
 protected:
  // A returning player past the tutorial, on the play screen.
  void Arrive() {
    Do({"set", "GHDAT_6", 0});
    Do({"set", "GHDAT_27", 3});
    LaunchAgain();
  }
  void LaunchAgain() { LaunchPastConsentIfAsked(); }
  // Waits in steps of a tenth of a second until the control shows; false after that many seconds.
  bool WaitFor(const std::string& name, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
      if (Shows(name)) return true;
      Wait(0.1);
    }
    return Shows(name);
  }
  // The saved count of opened boxes, a 64-bit value.
  int BoxesOpened() {
    const nlohmann::json saved = Get("GHDAT_25");
    if (!saved.is_string()) return 0;
    std::optional<std::vector<uint8_t>> bytes = Base64Decode(saved.get<std::string>());
    int64_t count = 0;
    if (bytes && bytes->size() == 8) std::memcpy(&count, bytes->data(), 8);
    return int(count);
  }
  bool Enabled(const std::string& name) {
    const nlohmann::json screen = Look();  // kept: a range over a part of a temporary would outlive it
    for (const auto& control : screen["controls"])
      if (control["name"] == name) return control["enabled"].get<bool>();
    return false;
  }
  // Waits for a drone and for the end of its flight in.
  void DroneArrives() {
    ASSERT_TRUE(WaitFor("Drone", 16)) << "a drone comes within 2 to 14 s";
    Wait(1.2);
  }
};

TEST_F(DroneAndCards, ATappedDronesBoxOpensByItselfAndPays) {
  Arrive();
  DroneArrives();
  EXPECT_EQ(Text("DroneLabel"), "TAP");
  const std::string before = Text("Balance") + Text("VeriduviCount");
  Tap("Drone");
  Wait(0.6);
  EXPECT_FALSE(Enabled("Drone")) << "the drone flies off without its box";
  EXPECT_TRUE(Shows("Box"));
  Wait(3);
  EXPECT_EQ(BoxesOpened(), 1);
  EXPECT_NE(Text("Balance") + Text("VeriduviCount"), before) << "coins or Deraravuv";
}

TEST_F(DroneAndCards, WithoutAutoOpenTheBoxWantsAFullSecondsHold) {
  Do({"set", "GHDAT_224", 0});
  Arrive();
  DroneArrives();
  Tap("Drone");
  Wait(1);
  EXPECT_EQ(Text("DroneLabel"), "PRESS");
  Do({"press", "Box", 0});
  Wait(0.5);
  EXPECT_EQ(Text("DroneLabel"), "HOLD");
  Do({"release", 0});
  Wait(0.1);
  EXPECT_EQ(Text("DroneLabel"), "PRESS") << "let go too early";
  Do({"press", "Box", 0});
  Wait(1.2);
  Do({"release", 0});
  Wait(1);
  EXPECT_EQ(BoxesOpened(), 1);
}

TEST_F(DroneAndCards, ASpecialDeliveryBringsTwentyBoxesAlsoAcrossAQuit) {
  Arrive();
  {
    Game::Running running(*driver().game());
    ASSERT_TRUE(ShippingBox::StartSpecialDelivery());
    EXPECT_FALSE(ShippingBox::StartSpecialDelivery()) << "one at a time";
  }
  ASSERT_TRUE(WaitFor("DroneLabel", 3));
  bool sawCount = false;
  for (int i = 0; i < 40 && BoxesOpened() < 6; ++i) {
    sawCount |= Text("DroneLabel").ends_with(" More");
    Wait(0.25);
  }
  EXPECT_TRUE(sawCount) << "each fast box says how many follow";
  Quit();
  const int before = BoxesOpened();
  Restart();
  LaunchAgain();
  bool sawLast = false;
  for (int i = 0; i < 240 && BoxesOpened() < 20; ++i) {
    sawLast |= Text("DroneLabel") == "Last One!";
    Wait(0.25);
  }
  EXPECT_GT(before, 3);
  EXPECT_EQ(BoxesOpened(), 20) << "the delivery goes on after the quit and gives exactly twenty";
  EXPECT_TRUE(sawLast);
  Wait(3);
  EXPECT_EQ(Get("GHDAT_142"), 0);
  EXPECT_EQ(BoxesOpened(), 20) << "and then stops";
}

// A damaged save that promises every box there is brings a Special Delivery's twenty at most. The drone used to say
// "2147483613 More" and came back for ever.
TEST_F(DroneAndCards, ASavedDeliveryOfEveryBoxThereIsCountsFromTwentyAtMost) {
  Do({"set", "GHDAT_142", 2147483647});
  Arrive();
  ASSERT_TRUE(WaitFor("DroneLabel", 3));
  std::string count;
  for (int i = 0; i < 40 && !count.ends_with(" More"); ++i) {
    count = Text("DroneLabel");
    Wait(0.1);
  }
  EXPECT_EQ(count, "19 More");
  EXPECT_LE(Get("GHDAT_142").get<int>(), 19);
}

TEST_F(DroneAndCards, ACardIsCollectedAfterTheSponsorBreak) {
  Arrive();
  ASSERT_TRUE(WaitFor("CardIcon", 95)) << "an event is offered 45 to 90 s after the start";
  Wait(0.3);
  Tap("CardIcon");
  Wait(1.2);
  ASSERT_TRUE(Shows("Card2"));
  Tap("Card2");
  Wait(2.5);
  EXPECT_EQ(Text("CardTitle"), "WINDFALL") << "the very first card";
  const std::string before = Text("Balance");
  Tap("CardWatch");
  Wait(6);
  ASSERT_TRUE(Shows("CardCollect"));
  Tap("CardCollect");
  Wait(4);
  EXPECT_FALSE(Shows("CardCollect"));
  EXPECT_FALSE(Shows("Card2"));
  EXPECT_NE(Text("Balance"), before);
  EXPECT_EQ(Get("GHDAT_68"), 1) << "one card video watched today";
}

// Closed within the second in which the picked card rises, the window's late move used to replace the closing one,
// whose end hides the window: the emptied window stayed up and took every touch, and the game could not be played.
TEST_F(DroneAndCards, ACardEventClosedAsItsCardRisesLeavesThePlayScreenFree) {
  Arrive();
  ASSERT_TRUE(WaitFor("CardIcon", 95));
  Wait(0.3);
  Tap("CardIcon");
  Wait(1.2);
  Tap("Card2");
  Wait(0.7);
  Tap("CardClose");  // half a second before the result view moves the window: no video, no reward
  Wait(3);
  const nlohmann::json screen = Look();
  for (const auto& control : screen["controls"]) {
    if (control["name"] == "MiningArea") {
      EXPECT_FALSE(control["covered"].get<bool>()) << "the play screen is free";
    }
  }
  EXPECT_FALSE(Shows("CardClose"));
}

TEST_F(DroneAndCards, WithCardMasterACardIsCollectedAtOnce) {
  Do({"set", "GHDAT_168", 1});
  Arrive();
  ASSERT_TRUE(WaitFor("CardIcon", 95));
  Wait(0.3);
  Tap("CardIcon");
  Wait(1.2);
  Tap("Card1");
  Wait(2.5);
  EXPECT_FALSE(Shows("CardWatch"));
  const std::string before = Text("Balance");
  Tap("CardAccept");
  Wait(4);
  EXPECT_FALSE(Shows("CardAccept"));
  EXPECT_NE(Text("Balance"), before);
  EXPECT_NE(Get("GHDAT_68"), 1) << "no video";
}

}  // namespace
}  // namespace gh::play
