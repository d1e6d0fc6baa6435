#include <cstring>

#include "core/gh_size.h"
#include "core/panel_main.h"
#include "data/game_db.h"
#include "data/investments/db_investments.h"
#include "engine/scene/node.h"
#include "platform/base64.h"
#include "play_fixture.h"
#include "scene/game.h"

namespace gh::play {
namespace {

class Mining : public Play {
 protected:
  // Launches, accepts the consent panel when it shows, and gets past the start-up disclaimer (a new player reads it
  // to its end, a returning one taps it away).
  void LaunchAndAccept() {
    Launch();
    Wait(0.1);
    if (Shows("ConsentAccept")) Tap("ConsentAccept");
    Wait(1);
    if (Shows("Disclaimer")) Tap("Disclaimer");
    for (int i = 0; i < 20 && Shows("Disclaimer"); ++i) Wait(1);
    PassPopups();
    // A new player reads the character's first line before anything else takes a tap.
    for (int i = 0; i < 4 && Shows("BlockSpeechInput"); ++i) {
      Tap("SpeechBubbleBG");
      Wait(0.5);
    }
  }
};

// A long as the save writes it.
std::string SavedLong(int64_t value) {
  uint8_t bytes[8];
  std::memcpy(bytes, &value, 8);
  return Base64Encode(bytes);
}
int64_t LoadedLong(const nlohmann::json& text) {
  auto bytes = Base64Decode(text.get<std::string>());
  int64_t value = 0;
  if (bytes && bytes->size() >= 8) std::memcpy(&value, bytes->data(), 8);
  return value;
}

TEST_F(Mining, AnEmptyFolderReachesMining) {
  LaunchAndAccept();
  EXPECT_EQ(Text("Balance"), "0.000 b");
  for (int i = 0; i < 3; ++i) {
    Do({"tap", "MiningArea"});
    Do({"wait", 0.3});
  }
  Do({"wait", 1.5});
  EXPECT_EQ(Text("Balance"), "3.000 b");
  EXPECT_EQ(Text("VeriduviCount"), "1");
}

TEST_F(Mining, FiveTapsOnVersionTwoKeepTheirCoinsAfterARelaunch) {
  Do({"set", "GHDAT_2", 3});  // the ladder's fourth entry, version 2.0
  LaunchAndAccept();
  for (int i = 0; i < 5; ++i) {
    Do({"tap", "MiningArea"});
    Do({"wait", 0.3});
  }
  Do({"wait", 1.5});
  EXPECT_EQ(Text("Balance"), "45.000 b");
  Do({"quit"});
  LaunchAndAccept();
  EXPECT_EQ(Text("Balance"), "45.000 b");
}

TEST_F(Mining, CoinsStillFlyingWhenTheGameQuitsAreKept) {
  Do({"set", "GHDAT_2", 3});
  LaunchAndAccept();
  Do({"wait", 0.5});  // late in the second, so that taps fly rather than count as fast tapping
  for (int i = 0; i < 5; ++i) Do({"tap", "MiningArea"});
  bool flying = false;
  const nlohmann::json screen = Do({"look"});
  for (const auto& label : screen["labels"]) flying = flying || label["text"] == "+9 b";
  EXPECT_TRUE(flying);
  Do({"quit"});
  LaunchAndAccept();
  EXPECT_EQ(Text("Balance"), "45.000 b");
}

// From twenty taps a second on, a tap throws one coin from the desk instead of a flying sprite, and is paid at once.
TEST_F(Mining, FastTappingThrowsCoinsAndPaysEveryTap) {
  Do({"set", "GHDAT_2", 3});
  LaunchAndAccept();
  for (int i = 0; i < 40; ++i) Do({"tap", "MiningArea"});  // thirty taps a second
  int thrown = 0;
  {
    Game::Running running(*driver().game());
    for (const auto& child : PanelMain::Instance()->_CoinLayer->children()) thrown += child->name() == "Particles";
  }
  EXPECT_GT(thrown, 10);
  Wait(2);
  EXPECT_EQ(Text("Balance"), "360.000 b");
}

// Twenty seconds without a touch and the character says something of its own.
TEST_F(Mining, AnIdlePlayerHearsTheCharacter) {
  Do({"set", "GHDAT_6", 0});
  Do({"set", "GHDAT_27", 3});
  LaunchAndAccept();
  EXPECT_FALSE(Shows("SpeechText"));
  Wait(24);
  ASSERT_TRUE(Shows("SpeechText"));
  EXPECT_NE(Text("SpeechText"), "");
}

// Coins still flying when the game quits are saved with the balance, and the cap holds for them too: the save used
// to keep a balance beyond it, which the next start had to cut back.
TEST_F(Mining, ABalanceAtTheCapIsSavedAtTheCapWithCoinsInFlight) {
  const double cap = 9.9999e28;
  uint8_t bytes[8];
  std::memcpy(bytes, &cap, 8);
  Do({"set", "GHDAT_215", Base64Encode(bytes)});
  Do({"set", "GHDAT_2", 72});  // version 25.0: each tap is worth something at this balance
  Do({"set", "GHDAT_6", 0});
  LaunchAndAccept();
  for (int i = 0; i < 5; ++i) Tap("MiningArea");
  Quit();
  auto saved = Base64Decode(Get("GHDAT_215").get<std::string>());
  ASSERT_TRUE(saved && saved->size() == 8);
  double balance = 0;
  std::memcpy(&balance, saved->data(), 8);
  EXPECT_EQ(balance, cap);
}

TEST_F(Mining, IncomeAndTheInvestmentBuffFollowTheClock) {
  std::vector<InvestmentEntry> investments;
  GameDB::CreateInvestments(GameEra::Modern, DB_Investments::Instance(), investments);
  const InvestmentEntry& first = investments.at(0);
  Do({"set", "GHDAT_DBI_" + std::to_string(first.rowID) + "-108", 10});
  Do({"set", "GHDAT_6", 0});     // a returning player, who taps the disclaimer away
  Do({"set", "GHDAT_21", 1});    // a running investment buff
  Do({"set", "GHDAT_20", 5.0});  // with five seconds left
  Do({"set", "GHDAT_22", 3});    // at three times the income
  LaunchAndAccept();
  const double base = first.value * 10;
  Do({"wait", 1.1});
  EXPECT_EQ(Text("Income"), GHSize::Pretty(base * 3, "{0:0.##}") + " / second");
  Do({"wait", 5});
  EXPECT_EQ(Text("Income"), GHSize::Pretty(base, "{0:0.##}") + " / second");
}

TEST_F(Mining, TheDailyCapStartsAfreshAfterMidnight) {
  LaunchAndAccept();
  Do({"quit"});
  Do({"set", "GHDAT_10", SavedLong(20)});
  LaunchAndAccept();
  EXPECT_EQ(LoadedLong(Do({"get", "GHDAT_10"})["value"]), 20);
  Do({"quit"});
  Do({"wait", 13 * 3600});  // closed past the local midnight
  LaunchAndAccept();
  EXPECT_EQ(LoadedLong(Do({"get", "GHDAT_10"})["value"]), 0);
}

}  // namespace
}  // namespace gh::play
