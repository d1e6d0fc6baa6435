// A generated task played to its end: the task line counts down, the HUD's button opens the Tasks page, which
// collects the reward by itself.
#include <cstring>

#include "platform/base64.h"
#include "play_fixture.h"

namespace gh::play {
namespace {

std::string SavedLong(int64_t value) {
  uint8_t bytes[8];
  std::memcpy(bytes, &value, 8);
  return Base64Encode(bytes);
}

using TasksPage = Play;

TEST_F(TasksPage, AFinishedTaskIsCollectedFromTheHudButtonWithOnePress) {
  Do({"set", "GHDAT_6", 0});   // a returning player
  Do({"set", "GHDAT_27", 3});  // past the tutorial
  Do({"set", "GHDAT_57", 6});  // a taps task
  Do({"set", "GHDAT_59", 5});  // of five taps
  Do({"set", "GHDAT_60", SavedLong(5)});
  Do({"set", "GHDAT_74", 5});   // the normal size
  Do({"set", "GHDAT_102", 3});  // paying a coin blast
  Do({"set", "GHDAT_28", 1});   // running
  LaunchPastConsent();
  EXPECT_EQ(Text("TaskLine"), "Tap 5 Times");
  for (int i = 0; i < 4; ++i) {
    Tap("MiningArea");
    Wait(0.3);
  }
  EXPECT_EQ(Text("TaskLine"), "Tap 1 Time");
  EXPECT_FALSE(Shows("TaskComplete"));
  Tap("MiningArea");
  Wait(1.5);
  ASSERT_TRUE(Shows("TaskComplete"));
  EXPECT_EQ(Text("TaskLine"), "");

  Tap("TaskComplete");
  Wait(3);
  EXPECT_TRUE(Shows("TasksTitle")) << "the Tasks page is open";
  EXPECT_EQ(Get("GHDAT_27"), 4) << "collected without a further press";
  EXPECT_FALSE(Shows("TaskComplete"));
  EXPECT_EQ(Text("TasksHeading"), "CURRENT TASK") << "the next task";
  const std::string balance = Text("Balance");
  EXPECT_NE(balance, "5.000 b") << "the coin blast has paid";
}

}  // namespace
}  // namespace gh::play
