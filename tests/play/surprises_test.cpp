// The casino, the news ticker and the video boost, played by taps.
#include "play_fixture.h"

namespace gh::play {
namespace {

struct Surprises : Play {
  // A returning player past the tutorial, on the play screen.
  void Start() {
    Do({"set", "GHDAT_6", 0});
    Do({"set", "GHDAT_27", 3});
    Launch();
    Wait(0.5);
    Tap("ConsentAccept");
    Wait(1);
    Tap("Disclaimer");
    Wait(2);
    PassPopups();
  }
  void TapAndSettle(const std::string& target, double seconds = 1) {
    Tap(target);
    Wait(seconds);
  }
};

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
