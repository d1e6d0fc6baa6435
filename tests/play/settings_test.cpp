// The Settings, Stats and Help apps as a player uses them: switches kept over a relaunch, the era reset, the hidden
// Veriduvi of the credits and of Help's last page, and the Stats page's figures for a rich save.
#include "core/gh_size.h"
#include "core/panel_main.h"
#include "data/game_db.h"
#include "data/investments/db_investments.h"
#include "engine/base/composite_format.h"
#include "engine/scene/scene.h"
#include "presentation/apps/app_stats.h"
#include "scene/game.h"
#include "utility_apps_fixture.h"

namespace gh::play {
namespace {

class Settings : public UtilityApps {
 protected:
  // The Stats page's two columns as it last built them (the list is taller than its window, so the look, which
  // reports only what is wholly in view, does not carry them).
  std::pair<std::string, std::string> Columns() {
    Game::Running bound(*driver().game());
    AppStats* stats = AppStats::InstanceIfAny();
    if (!stats) return {};
    return {stats->sbNames, stats->sbVals};
  }
};

// Each switch with the saved value its owner keeps while it is on and while it is off.
struct Switch {
  const char* toggle;
  const char* key;
  int on, off;
};
constexpr Switch kSwitches[] = {
    {"ToggleMusic", "GHDAT_8", 0, 1},           // MusicMuted
    {"ToggleSound", "GHDAT_7", 0, 1},           // SoundMuted
    {"ToggleNotifications", "GHDAT_55", 1, 0},  // settingNotifications
    {"ToggleRewards", "GHDAT_65", 1, 0},        // settingsEmailRewards
    {"ToggleAutoOpenBox", "GHDAT_224", 1, 0},   // BoxAutoOpen
};

TEST_F(Settings, SwitchesSurviveARelaunchAndShowWhatWasSaved) {
  ReturningPlayer();
  LaunchAndPass();
  OpenMoreApp("OpenMoreSettings");
  for (const Switch& s : kSwitches) {
    Tap(s.toggle);
    Wait(0.2);
    EXPECT_EQ(Get(s.key), s.off) << s.toggle << " switched off";
  }
  Quit();
  Restart();
  LaunchAndPass();
  OpenMoreApp("OpenMoreSettings");
  // Each switch shows off after the relaunch, so one tap turns it back on.
  for (const Switch& s : kSwitches) {
    Tap(s.toggle);
    Wait(0.2);
    EXPECT_EQ(Get(s.key), s.on) << s.toggle << " switched on again";
  }
}

TEST_F(Settings, AResetWarnsThenAsksAndClearsOnlyThisEra) {
  ReturningPlayer();
  Do({"set", "GHDAT_215", SavedDouble(5000)});    // Modern's coins
  Do({"set", "GHDAT_E2-215", SavedDouble(777)});  // Prehistoric's coins
  Do({"set", "GHDAT_E2-31", 4});                  // and its resets
  LaunchAndPass();
  OpenMoreApp("OpenMoreSettings");
  Tap("SettingsReset");
  Wait(1);
  ASSERT_TRUE(ShowsText("RESET WARNING"));
  Tap("PopupButton2");
  Wait(1.5);
  ASSERT_TRUE(ShowsText("CONFIRM RESET"));
  Do({"back"});  // closing the question is no
  Wait(1.5);
  EXPECT_EQ(Get("GHDAT_31"), nullptr) << "nothing reset";

  Tap("SettingsReset");
  Wait(1);
  Tap("PopupButton2");
  Wait(1.5);
  Tap("PopupButton3");  // RESET!
  Wait(1.5);
  EXPECT_EQ(Get("GHDAT_31"), 1) << "one reset in Modern";
  EXPECT_EQ(Get("GHDAT_32"), nullptr) << "no reinvest below 25.0";
  EXPECT_EQ(SavedDoubleValue(Get("GHDAT_215")), 0);
  EXPECT_EQ(SavedDoubleValue(Get("GHDAT_E2-215")), 777) << "another era keeps its coins";
  EXPECT_EQ(Get("GHDAT_E2-31"), 4) << "and its resets";
}

TEST_F(Settings, AtVersion25TheResetSendsThePlayerToReinvestAndResetsNothing) {
  ReturningPlayer();
  LaunchAndPass();
  {
    Game::Running bound(*driver().game());
    PanelMain* main = PanelMain::InstanceIfAny();
    ASSERT_NE(main, nullptr);
    for (const SoftwareEntry& se : main->gameDB()._dbVersions)
      if (se.Version == 25.0f) main->_softwareVersion = se;
    ASSERT_EQ(main->_softwareVersion.Version, 25.0f);
  }
  OpenMoreApp("OpenMoreSettings");
  Tap("SettingsReset");
  Wait(1);
  EXPECT_TRUE(ShowsText("REINVEST"));
  EXPECT_FALSE(ShowsText("RESET WARNING"));
  Tap("PopupButton2");
  Wait(1.5);
  EXPECT_EQ(Get("GHDAT_31"), nullptr) << "Settings never resets at 25.0";
  EXPECT_FALSE(Shows("SettingsReset")) << "the Reinvest app took the phone";
}

TEST_F(Settings, EachHiddenVeriduviIsPaidOnce) {
  ReturningPlayer();
  LaunchAndPass();
  const int start = std::stoi(VeriduviCount());
  OpenMoreApp("OpenMoreSettings");
  for (int visit = 0; visit < 2; ++visit) {
    Tap("SettingsCredits");
    Wait(2);
    if (visit == 0) {
      ASSERT_TRUE(ShowsText("You found a hidden veriduvi!"));
      Tap("PopupButton2");
      Wait(3);
    }
    EXPECT_FALSE(Shows("PopupButton2")) << "no second popup";
    Tap("CreditsBack");
    Wait(1);
  }
  EXPECT_EQ(std::stoi(VeriduviCount()), start + 1);

  Tap("PhoneHome");
  Wait(1);
  Tap("OpenMoreHelp");
  Wait(1);
  for (int visit = 0; visit < 2; ++visit) {
    for (int page = 1; page < 6; ++page) Tap("HelpNext");
    Wait(1);
    EXPECT_EQ(Text("HelpTitle"), "TIME TRAVEL");
    EXPECT_FALSE(Shows("HelpNext")) << "the last page has no next";
    if (visit == 0) {
      Tap("PopupButton2");
      Wait(3);
    }
    for (int page = 6; page > 1; --page) Tap("HelpPrev");
    Wait(0.5);
    EXPECT_TRUE(Shows("HelpLegend")) << "the first page has the legend";
  }
  EXPECT_EQ(std::stoi(VeriduviCount()), start + 2);
}

TEST_F(Settings, TheBackKeyLeavesTheCreditsFirst) {
  ReturningPlayer();
  Do({"set", "GHDAT_83", 0});  // the credits' hidden Veriduvi already found
  LaunchAndPass();
  OpenMoreApp("OpenMoreSettings");
  Tap("SettingsCredits");
  Wait(1);
  ASSERT_TRUE(Shows("CreditsBack"));
  Do({"back"});
  Wait(1);
  EXPECT_FALSE(Shows("CreditsBack"));
  EXPECT_TRUE(Shows("SettingsReset")) << "back on the main page, the phone still up";
  EXPECT_FALSE(ShowsText("MADE WITH"));
}

// Three reinvests (+60 %), both coin doublers (x4, the 2x one not shown), the Box Hb doubler, and ten Lottery
// Tickets: the figures are those the rules pay.
TEST_F(Settings, StatsShowTheBonusesAndRatesTheRulesPay) {
  ReturningPlayer();
  Do({"set", "GHDAT_32", 3});   // reinvests
  Do({"set", "GHDAT_31", 5});   // resets
  Do({"set", "GHDAT_64", 1});   // coin doubler
  Do({"set", "GHDAT_167", 1});  // coin doubler 2.0
  Do({"set", "GHDAT_63", 1});   // box Hb doubler
  std::vector<InvestmentEntry> investments;
  GameDB::CreateInvestments(GameEra::Modern, DB_Investments::Instance(), investments);
  const InvestmentEntry& first = investments.at(0);
  Do({"set", "GHDAT_DBI_" + std::to_string(first.rowID) + "-108", 10});
  LaunchAndPass();
  OpenMoreApp("OpenMoreStats");

  const auto [names, values] = Columns();
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
    return out;
  };
  const std::vector<std::string> n = lines(names), v = lines(values);
  ASSERT_EQ(n.size(), v.size());
  auto value = [&](const std::string& heading, int nth = 0) -> std::string {
    for (size_t i = 0; i < n.size(); ++i)
      if (n[i] == heading && nth-- == 0) return v[i];
    return "(absent)";
  };
  // The achievements the save earns add their own share, which the page names.
  const std::string achievements = value("Achievements:");
  ASSERT_EQ(achievements.rfind("+", 0), 0u) << achievements;
  const double achieved = std::stod(achievements.substr(1)) / 100;
  const double multiplier = (1 + 3 * 0.2 + achieved) * 4;
  const double income = first.baseVal * 10;
  EXPECT_EQ(value("Reinvests:"), "3");
  EXPECT_EQ(value("Resets before v.25.0:"), "2");
  EXPECT_EQ(value("Reinvests:", 1), "+60% Coin");
  EXPECT_EQ(value("Coin Doubler 2.0:"), "Active 4x");
  EXPECT_EQ(value("Coin Doubler:"), "(absent)");
  EXPECT_EQ(value("Box Hb Doubler:"), "Active");
  EXPECT_EQ(value("Card Master:"), "(absent)");
  EXPECT_EQ(value("Today's Unboxed Hb:").substr(value("Today's Unboxed Hb:").find('/')), "/50") << "the doubled cap";
  EXPECT_EQ(value("Total Coin Bonuses:"), Format("{0:N0}%", (multiplier - 1) * 100));
  EXPECT_EQ(value("  Investment Bonus:"),
            "+" + GHSize::Pretty(GHSize::RoundTo3DigitValue(income * (multiplier - 1))) + "/sec");
  EXPECT_EQ(value("  Offline Bonus:"),
            "+" + GHSize::Pretty(GHSize::RoundTo3DigitValue(income / 2 * (multiplier - 1))) + "/sec");
  EXPECT_EQ(value("Offline Earnings:"), GHSize::Pretty(GHSize::RoundTo3DigitValue(income / 2 * multiplier)) + "/sec");
  EXPECT_EQ(value("[fee551]MODERN ERA[-]"), "") << "a heading without a colon";
  EXPECT_EQ(Text("StatsTitle"), "STATS\nPlayer");
  EXPECT_EQ(value("Version:"), "1.1");
}

TEST_F(Settings, StatsWithoutBonusesShowNoBonusRows) {
  ReturningPlayer();
  LaunchAndPass();
  OpenMoreApp("OpenMoreStats");
  const auto [names, values] = Columns();
  EXPECT_NE(names.find("Total Coin Bonuses:"), std::string::npos);
  EXPECT_EQ(names.find("Investment Bonus"), std::string::npos);
  EXPECT_EQ(names.find("Tap Bonus"), std::string::npos);
  EXPECT_EQ(names.find("Debug Day#"), std::string::npos) << "developer rows only with the switch";
  EXPECT_NE(values.find("\n0%\n"), std::string::npos);
}

}  // namespace
}  // namespace gh::play
