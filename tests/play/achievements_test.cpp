// An achievement earned by tapping: its first tier with its banner, a later tier that raises every tap by its bonus,
// the Achievements page with the tile and its details, and all of it still there after a relaunch.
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

class AchievementsPlay : public Play {
 protected:
  // A returning player past the tutorial, with that many mining taps of all time behind them.
  void LaunchHaving(int64_t taps) {
    Do({"set", "GHDAT_6", 0});
    Do({"set", "GHDAT_27", 3});
    Do({"set", "GHDAT_26", SavedLong(taps)});
    LaunchPastConsent(3);
    PassPopups();
  }
  double Balance() {
    const std::string text = Text("Balance");
    return std::stod(text.substr(0, text.find(' ')));
  }
  void OpenTile() {
    Tap("BarMenu");
    Wait(1.5);
    Tap("OpenAchievements");
    Wait(1.5);
    if (!Shows("Achv_Item 039")) {
      // Nothing new on the page, so it starts at the top: the tile is further down.
      Do({"press", nlohmann::json::array({0, -250}), 0});
      for (int y = -200; y <= 150; y += 50) Do({"move", nlohmann::json::array({0, y}), 0});
      Do({"release", 0});
      Wait(1.5);
    }
    Tap("Achv_Item 039");  // mining taps, the first row of every era; the page has scrolled to its alert
    Wait(1);
  }
};

TEST_F(AchievementsPlay, MiningTapsReachTheirFirstAndSecondTierWithBannerBonusAndPageAndKeepThem) {
  LaunchHaving(14998);
  Tap("MiningArea");
  Wait(0.4);
  Tap("MiningArea");
  Wait(1.5);
  EXPECT_EQ(Text("AchievementBannerTitle"), "ACHIEVEMENT");
  EXPECT_EQ(Text("AchievementBannerText"), "Amazing ASICs");
  EXPECT_NEAR(Balance(), 2.0, 1e-9) << "the first tier pays no bonus";
  Wait(6);
  EXPECT_EQ(Get("GHDAT_ACHV_27-119"), 1);
  Quit();

  Restart();
  Do({"set", "GHDAT_26", SavedLong(99998)});
  Launch();
  Wait(0.5);
  Tap("Disclaimer");
  Wait(3);
  PassPopups();
  Tap("MiningArea");
  Wait(0.4);
  Tap("MiningArea");
  Wait(1.5);
  EXPECT_EQ(Text("AchievementBannerText"), "Hash Overlord");
  Wait(6);
  const double reached = Balance();
  Tap("MiningArea");
  Wait(2);
  EXPECT_NEAR(Balance() - reached, 1.05, 1e-9) << "the second tier's 5 % on every tap";

  OpenTile();
  EXPECT_EQ(Text("AchievementsName"), "Hash Overlord");
  EXPECT_EQ(Text("AchievementsDesc"), "Next Tier: Perform 200,000 Mining Taps");
  EXPECT_EQ(Text("AchievementsTierText"), "Tier 2/5");
  EXPECT_EQ(Text("AchievementsTierPointsText"), "Points 5/65");
  EXPECT_EQ(Text("AchievementsReward"), "+5% Current (+10% @ Tier 3)");
  Quit();

  Restart();
  Launch();
  Wait(0.5);
  Tap("Disclaimer");
  Wait(3);
  PassPopups();
  EXPECT_EQ(Get("GHDAT_ACHV_27-119"), 2);
  const double now = Balance();
  Tap("MiningArea");
  Wait(2);
  EXPECT_NEAR(Balance() - now, 1.05, 1e-9) << "the bonus comes back with the relaunch";
  OpenTile();
  EXPECT_EQ(Text("AchievementsName"), "Hash Overlord");
}

}  // namespace
}  // namespace gh::play
