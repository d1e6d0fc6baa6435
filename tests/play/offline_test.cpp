#include <cstring>

#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "data/game_db.h"
#include "data/investments/db_investments.h"
#include "platform/base64.h"
#include "play_fixture.h"
#include "scene/game.h"
#include "scene/game_neighbours.h"

namespace gh::play {
namespace {

constexpr int64_t kHour = 3600;

// The task system, the character and the card events are not in the game yet, and the spawn gate waits for all
// three. This stands in for them as a player past the tutorial would see them; the rest is the game's own.
class PastTheTutorial : public PanelMainNeighbours {
 public:
  bool AvatarExists() const override { return true; }
  bool TaskSystemExists() const override { return true; }
  bool RandomEventExists() const override { return true; }
  bool TutorialDone() const override { return true; }

  void ShowPopup(PopupRequest request) override { game_->ShowPopup(std::move(request)); }
  bool PopupExists() const override { return game_->PopupExists(); }
  bool PopupVisible() const override { return game_->PopupVisible(); }
  bool PhoneExists() const override { return game_->PhoneExists(); }
  bool PhoneOpen() const override { return game_->PhoneOpen(); }
  void ClosePhone() override { game_->ClosePhone(); }
  bool OfflinePopupVisible() const override { return game_->OfflinePopupVisible(); }
  void OfflinePopupShow(double amount, int64_t seconds) override { game_->OfflinePopupShow(amount, seconds); }
  std::optional<DateTime> ServerTime() const override { return game_->ServerTime(); }
  void PlaySound(std::string_view name, float volume, float pitch) override { game_->PlaySound(name, volume, pitch); }

 private:
  std::unique_ptr<PanelMainNeighbours> game_ = MakeGameNeighbours();
};

// A returning player with three Lottery Tickets and two Comic Books, last seen some seconds before the driver's now.
class Offline : public Play {
 protected:
  void ComeBackAfter(int64_t seconds) {
    std::vector<InvestmentEntry> investments;
    GameDB::CreateInvestments(GameEra::Modern, DB_Investments::Instance(), investments);
    Do({"set", "GHDAT_DBI_" + std::to_string(investments.at(0).rowID) + "-108", 3});
    Do({"set", "GHDAT_DBI_" + std::to_string(investments.at(1).rowID) + "-108", 2});
    Do({"set", "GHDAT_6", 0});
    // The driver's clock starts at 2030-01-15 12:00 UTC; saved dates are UTC ticks marked as such.
    const int64_t now = DateTime::FromCivil(2030, 1, 15, 12).Ticks();
    const uint64_t saved =
        (uint64_t(now - seconds * TimeSpan::TicksPerSecond) & 0x3FFF'FFFF'FFFF'FFFFull) | (1ull << 62);
    uint8_t bytes[8];
    std::memcpy(bytes, &saved, 8);
    Do({"set", "GHDAT_98", Base64Encode(bytes)});
    LaunchAndPass();
  }

  void LaunchAndPass() {
    Launch();
    {
      Game::Running running(*driver().game());
      PanelMain::Instance()->SetNeighbours(std::make_unique<PastTheTutorial>());
    }
    Wait(0.1);
    if (Shows("ConsentAccept")) Tap("ConsentAccept");
    Wait(1);
    if (Shows("Disclaimer")) Tap("Disclaimer");
    Wait(1);
  }

  // The balance label read back as a number: "108.286 Kb" is 108286.
  double Balance() {
    const std::string text = Text("Balance");
    const std::size_t space = text.find(' ');
    const std::string unit = space == std::string::npos ? "" : text.substr(space + 1);
    const double scale = unit == "Kb" ? 1e3 : unit == "Mb" ? 1e6 : 1;
    return std::stod(text.substr(0, space)) * scale;
  }

  std::string Text(const std::string& name) {
    const nlohmann::json screen = Look();
    for (const auto& label : screen["labels"])
      if (label["name"] == name) return label["text"].get<std::string>();
    return "";
  }
};

TEST_F(Offline, AnHourAwayCountsUpToItsAmountAndPaysIt) {
  ComeBackAfter(kHour);
  ASSERT_TRUE(Shows("OfflineCollect"));
  EXPECT_NE(Text("OfflineAmount"), "108 Kb") << "it counts up first";
  Wait(1.5);
  EXPECT_EQ(Text("OfflineAmount"), "108 Kb");
  EXPECT_EQ(Text("OfflineOffer"), "Watch an ad for 216 Kb!");
  const double before = Balance();
  Tap("OfflineCollect");
  EXPECT_FALSE(Shows("OfflineCollect"));
  Wait(3.5);  // the coin's flight, then its credit
  // Passive income runs on meanwhile, at well under a thousand a second.
  EXPECT_NEAR(Balance() - before, 108000, 1000);
}

TEST_F(Offline, SeventyTwoHoursPayTheirCap) {
  ComeBackAfter(72 * kHour);
  Wait(1.5);
  EXPECT_EQ(Text("OfflineAmount"), "5.18 Mb");
}

TEST_F(Offline, QuittingWithThePopupOpenPaysItExactlyOnce) {
  ComeBackAfter(kHour);
  Wait(1.5);
  ASSERT_TRUE(Shows("OfflineCollect"));
  Quit();
  LaunchAndPass();
  Wait(1.5);
  EXPECT_FALSE(Shows("OfflineCollect")) << "no second offer for the same hour";
  const double paid = Balance();
  EXPECT_NEAR(paid, 108000, 1000);
  Quit();
  LaunchAndPass();
  EXPECT_NEAR(Balance(), paid, 1000);
}

TEST_F(Offline, TheSponsorBreakDoublesTheAmountAndItsCancelDoesNot) {
  ComeBackAfter(kHour);
  Wait(1.5);
  Tap("OfflineWatch");
  Wait(0.5);
  ASSERT_TRUE(Shows("VideoCancel"));
  Tap("VideoCancel");
  Wait(0.5);
  ASSERT_TRUE(Shows("PopupButton2")) << "the OOPS popup";
  Tap("PopupButton2");
  Wait(1);
  ASSERT_TRUE(Shows("OfflineWatch")) << "the watch button is back after a failure";

  Tap("OfflineWatch");
  Wait(0.5);
  ASSERT_TRUE(Shows("VideoCancel"));
  Wait(5.5);
  EXPECT_FALSE(Shows("VideoCancel"));
  EXPECT_EQ(Text("OfflineDoubled"), "216 Kb");
  const double before = Balance();
  Tap("OfflineCollect");
  Wait(3.5);
  EXPECT_NEAR(Balance() - before, 216000, 1000);
}

TEST_F(Offline, AnHourMoreWhileTheDoubledAmountWaitsIsAddedUndoubled) {
  ComeBackAfter(kHour);
  Wait(1.5);
  Tap("OfflineWatch");
  Wait(6);
  ASSERT_EQ(Text("OfflineDoubled"), "216 Kb");
  Do({"pause"});
  Wait(kHour);
  Do({"resume"});
  Wait(1);
  EXPECT_EQ(Text("OfflineDoubled"), "324 Kb");
  const double before = Balance();
  Tap("OfflineCollect");
  Wait(3.5);
  EXPECT_NEAR(Balance() - before, 324000, 1000);
  Wait(2);
  EXPECT_FALSE(Shows("OfflineCollect")) << "the added hour is not offered again";
}

}  // namespace
}  // namespace gh::play
