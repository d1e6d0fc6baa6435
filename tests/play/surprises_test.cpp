// The casino, the news ticker and the video boost, played by taps.
#include <optional>

#include "core/coin_source_type.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "events/app_casino.h"
#include "play_fixture.h"
#include "scene/game.h"

namespace gh::play {
namespace {

struct Surprises : Play {
  // A returning player past the tutorial, on the play screen.
  void Start() {
    Do({"set", "GHDAT_6", 0});
    Do({"set", "GHDAT_27", 3});
    LaunchPastConsent();
    PassPopups();
  }
  void TapAndSettle(const std::string& target, double seconds = 1) {
    Tap(target);
    Wait(seconds);
  }
  // Deraravuv as the store would sell them.
  void GiveHb(int64_t hb) {
    Game::Running running(*driver().game());
    PanelMain::Instance()->VeriduviChange(CoinSourceType::IAPPack, hb);
  }
  void OpenStandardSpin() {
    TapAndSettle("BarMenu");
    TapAndSettle("OpenCasino");
    TapAndSettle("CasinoStandard");
  }
};

// What the outcome on the reel pays a player with no income: a coin blast is 180 coins for each of its Deraravuv.
struct Payout {
  std::string balance, hb;
};
std::optional<Payout> PayoutOf(const std::string& prize, int hbBefore) {
  if (prize == "1,800x") return Payout{"1.800 Kb", std::to_string(hbBefore)};
  if (prize == "2,700x") return Payout{"2.700 Kb", std::to_string(hbBefore)};
  if (prize == "18,000x") return Payout{"18.000 Kb", std::to_string(hbBefore)};
  if (prize == "35") return Payout{"0.000 b", std::to_string(hbBefore + 35)};
  return std::nullopt;  // a buff, which asks first
}

TEST_F(Surprises, APaidSpinTakesTenHbOnceAndPaysWhatTheReelShows) {
  Start();
  GiveHb(29);
  OpenStandardSpin();
  EXPECT_EQ(Text("CasinoStandardCaption"), "");  // the main page is left behind
  EXPECT_EQ(Text("CasinoCost"), "Cost: 10  ");
  TapAndSettle("CasinoSpin");
  EXPECT_EQ(Text("LabelContent"), "Spend 10 Hb on Spin?");
  TapAndSettle("PopupButton3", 0.5);  // YES!
  EXPECT_EQ(Get("GHDAT_225"), 1) << "a standard spin is under way";
  Wait(6);
  EXPECT_TRUE(Get("GHDAT_225").is_null());
  const std::string prize = Text("CasinoPrize");
  const std::optional<Payout> paid = PayoutOf(prize, 20);
  if (paid) {
    EXPECT_EQ(Text("Balance"), paid->balance) << prize;
    EXPECT_EQ(Text("VeriduviCount"), paid->hb) << prize;
  } else {
    EXPECT_EQ(Text("LabelTitle"), "YOU WON!!!");
    EXPECT_EQ(Text("VeriduviCount"), "20");
  }
}

// The reel cannot be stopped by the page: leaving it or quitting the game mid-spin still pays the spin, once.
TEST_F(Surprises, ASpinWhosePageIsLeftOrCutByAQuitIsPaidOnce) {
  Start();
  GiveHb(29);
  OpenStandardSpin();
  TapAndSettle("CasinoSpin");
  TapAndSettle("PopupButton3", 0.5);
  TapAndSettle("PhoneHome", 0.5);  // away from the casino while the reel runs
  EXPECT_TRUE(Get("GHDAT_225").is_null()) << "paid on leaving";
  Wait(4);
  const std::string prize = Text("CasinoPrize");
  const std::string balance = Text("Balance"), hb = Text("VeriduviCount");
  EXPECT_EQ(hb, PayoutOf(prize, 20) ? PayoutOf(prize, 20)->hb : "20");
  PassPopups();
  TapAndSettle("OpenCasino");
  Wait(5);
  EXPECT_EQ(Text("Balance"), balance) << "not paid again";

  // A quit in the middle of the next spin: it is paid at the next start.
  TapAndSettle("CasinoStandard");
  TapAndSettle("CasinoSpin");
  TapAndSettle("PopupButton3", 0.5);
  EXPECT_EQ(Get("GHDAT_225"), 1);
  Quit();
  EXPECT_EQ(Get("GHDAT_225"), 1) << "the spin is kept to be paid";
  Restart();
  Launch();
  Wait(0.5);
  Tap("Disclaimer");
  Wait(6);
  EXPECT_TRUE(Get("GHDAT_225").is_null()) << "the cut spin was paid";
  const std::string won = Text("LabelTitle");
  const std::string balanceAfter = Text("Balance"), hbAfter = Text("VeriduviCount");
  EXPECT_TRUE(won == "YOU WON!!!" || balanceAfter != balance || hbAfter != "10")
      << won << " " << balanceAfter << " " << hbAfter;
  // Gone at once, with no quit: what the spin paid is kept, and it is not paid again.
  Do({"crash"});
  Restart();
  Launch();
  Wait(0.5);
  Tap("Disclaimer");
  Wait(6);
  EXPECT_TRUE(Get("GHDAT_225").is_null());
  EXPECT_EQ(Text("Balance"), balanceAfter);
  EXPECT_EQ(Text("VeriduviCount"), hbAfter);
}

// Saving the character, from version 1.5 on, brings a share e-mail; the shared picture brings its REWARD e-mail.
TEST_F(Surprises, ASavedCharacterBringsAShareEmailWhoseSnapPaysARewardEmail) {
  Do({"set", "GHDAT_2", 3});  // version 2.0
  Start();
  {
    Game::Running running(*driver().game());
    PanelMain::Instance()->neighbours().StartCustomizer(false, true);  // as the store's looks page does
  }
  Wait(1);
  TapAndSettle("CustomizerSave");
  EXPECT_EQ(Text("LabelContent"), "Cost: 1 Hb");
  TapAndSettle("PopupButton2", 0.2);  // SAVE!
  EXPECT_FALSE(Shows("EmailIcon"));
  Wait(3);
  ASSERT_TRUE(Shows("EmailIcon")) << "the share e-mail comes a second after the save";
  EXPECT_EQ(Text("EmailAction"), "OPEN");
  TapAndSettle("EmailIcon");
  EXPECT_EQ(Text("LabelTitle"), "NEW EMAIL");
  EXPECT_EQ(Text("EmailFrom"), "From:\nA Friend");
  EXPECT_EQ(Text("EmailTask"), "Share a Selfie");
  TapAndSettle("PopupButton3");  // SURE!
  EXPECT_FALSE(Shows("EmailIcon"));
  EXPECT_EQ(Text("LabelContent"), "SNAP a picture of your room to share or save!");
  TapAndSettle("PopupButton3", 3);  // SNAP!
  EXPECT_EQ(Text("LabelTitle"), "PICTURE SAVED");
  TapAndSettle("PopupButton2", 3);
  ASSERT_TRUE(Shows("EmailIcon"));
  EXPECT_EQ(Text("EmailAction"), "REWARD");
  const std::string before = Text("Balance");
  TapAndSettle("EmailIcon");
  EXPECT_EQ(Text("LabelTitle"), "SHARE REWARD");
  TapAndSettle("PopupButton2", 4);  // OK!
  EXPECT_EQ(before, "0.000 b");
  EXPECT_EQ(Text("Balance"), "180.000 b") << "a coin blast: one Veriduvi's worth of coins";
  EXPECT_FALSE(Shows("EmailIcon"));
}

// A premium spin bought while the reel runs waits for that spin; one bought with the casino closed waits for the app.
TEST_F(Surprises, APremiumSpinGrantedWhileTheReelRunsIsKeptAndSpunAfterIt) {
  Do({"set", "GHDAT_14", 1});  // the daily spin is waiting
  Do({"set", "GHDAT_31", 1});
  Start();
  OpenStandardSpin();
  TapAndSettle("CasinoSpin", 0.5);
  auto grant = [this] {
    Game::Running running(*driver().game());
    AppCasino::Instance()->OnPurchaseSpin();  // as the store grants a bought premium spin
  };
  grant();
  Wait(0.5);
  EXPECT_FALSE(Shows("PopupButton2")) << "the running spin goes on";
  Wait(3);
  // The standard win may ask first; the stored premium spin is offered after it.
  for (int i = 0; i < 3 && Text("LabelContent") != "You have purchased a premium spin!"; ++i) PassPopups();
  ASSERT_EQ(Text("LabelContent"), "You have purchased a premium spin!");
  const int hb = std::stoi(Text("VeriduviCount"));
  TapAndSettle("PopupButton2", 0.5);  // SPIN!
  EXPECT_EQ(Get("GHDAT_225"), 2) << "a premium spin is under way";
  Wait(4);
  const int won = std::stoi(Text("CasinoPrize"));
  EXPECT_GE(won, 25);
  Wait(4);  // the gems fly in and the count rises
  EXPECT_EQ(std::stoi(Text("VeriduviCount")), hb + won);
  EXPECT_FALSE(Shows("PopupButton2")) << "the stored spin was used";

  TapAndSettle("PhoneHome");
  grant();
  Wait(1);
  EXPECT_EQ(Text("LabelContent"), "You have purchased a premium spin, open Casino app to use it!");
  PassPopups();
  TapAndSettle("OpenCasino");
  EXPECT_EQ(Text("LabelContent"), "You have purchased a premium spin!");
  TapAndSettle("PopupButton2", 4);
  const int second = std::stoi(Text("CasinoPrize"));
  Wait(4);
  EXPECT_EQ(std::stoi(Text("VeriduviCount")), hb + won + second);
}

TEST_F(Surprises, TheFreeDailySpinPaysAndTheNextSpinAsksForTenHb) {
  Do({"set", "GHDAT_14", 1});  // the daily spin is waiting
  Do({"set", "GHDAT_31", 1});  // for a player who has reset once
  Start();
  TapAndSettle("BarMenu");
  TapAndSettle("OpenCasino");
  EXPECT_EQ(Text("CasinoStandardCaption"), "FREE DAILY SPIN!");
  TapAndSettle("CasinoStandard");
  EXPECT_EQ(Text("CasinoCost"), "Cost: FREE");
  TapAndSettle("CasinoSpin", 0.5);
  EXPECT_EQ(Get("GHDAT_14"), 0) << "the daily spin is used up when the reel starts";
  Wait(3);
  EXPECT_EQ(Text("CasinoCost"), "Cost: 10  ") << "after the outcome the cost is the standard price again";
  EXPECT_TRUE(Get("GHDAT_225").is_null()) << "the spin was paid, so none is left to pay";
  PassPopups();  // a buff win asks before it starts

  // One Hb is not enough for a paid spin: the shortage popup offers more and the reel stays still.
  if (!Shows("CasinoSpin")) {
    TapAndSettle("BarMenu");
    TapAndSettle("OpenCasino");
    TapAndSettle("CasinoStandard");
  }
  TapAndSettle("CasinoSpin");
  EXPECT_TRUE(Shows("PopupButton2"));
  EXPECT_NE(Text("LabelContent").find("Hb needed"), std::string::npos);
}

TEST_F(Surprises, TheTickerKeepsItsLinesForTheNewsPopup) {
  Start();
  const std::string first = Text("TickerLine");
  ASSERT_FALSE(first.empty());
  TapAndSettle("Ticker");
  EXPECT_EQ(Text("LabelTitle"), "LATEST NEWS");
  EXPECT_EQ(Text("LabelContent"), first) << "the popup opens on the newest line";
  TapAndSettle("PopupClose");
  // Each line is followed by a pause and the next headline; the history keeps them in order.
  std::string second;
  for (int i = 0; i < 40 && (second.empty() || second == first); ++i) {
    Wait(1);
    second = Text("TickerLine");
  }
  ASSERT_NE(second, first);
  TapAndSettle("Ticker");
  EXPECT_EQ(Text("LabelContent"), second);
  TapAndSettle("PopupPrev");
  EXPECT_EQ(Text("LabelContent"), first);
  TapAndSettle("PopupPrev");
  EXPECT_EQ(Text("LabelContent"), first) << "the oldest line is as far back as it goes";
}

TEST_F(Surprises, AWatchedBoostVideoRunsOnAcrossARelaunch) {
  Start();
  TapAndSettle("VideoBoostButton");
  EXPECT_EQ(Text("BoostTimeLeft"), "0H 0M 0S");
  TapAndSettle("BoostWatch", 7);  // the sponsor break runs five seconds
  EXPECT_EQ(Text("BoostTimeLeft").substr(0, 6), "3H 59M");
  EXPECT_EQ(Get("GHDAT_177"), 1);
  // Away for an hour, the boost ran on.
  Quit();
  Wait(3600);
  Launch();
  Wait(0.5);
  Tap("Disclaimer");
  Wait(2);
  PassPopups();
  TapAndSettle("VideoBoostButton");
  EXPECT_EQ(Text("BoostTimeLeft").substr(0, 6), "2H 59M") << "the boost resumed with what was left of it";
  TapAndSettle("BoostWatch", 7);
  EXPECT_EQ(Text("BoostTimeLeft").substr(0, 6), "6H 59M") << "a further video adds four hours to what it resumed with";
}

}  // namespace
}  // namespace gh::play
