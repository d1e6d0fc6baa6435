// Playing with the phone and the bottom bar as a player does: through taps on what the screen shows.
#include "play_fixture.h"

namespace gh::play {
namespace {

struct PhonePlay : Play {
  // A returning player, past the consent panel; a new one starts without the bottom bar.
  void Start(bool firstPlay = false) {
    if (!firstPlay) {
      Do({"set", "GHDAT_6", 0});
      Do({"set", "GHDAT_27", 3});  // past the tutorial, which holds the bottom bar
    }
    Do({"launch"});
    Do({"wait", 0.5});
    Do({"tap", "ConsentAccept"});
    Do({"wait", 1});
    // The start-up disclaimer: a returning player taps it away, a new player reads it to the end.
    if (!firstPlay) Do({"tap", "Disclaimer"});
    Do({"wait", firstPlay ? 9 : 1});
  }
  void TapAndSettle(const std::string& target) {
    Tap(target);
    Wait(1);
  }
};

TEST_F(PhonePlay, ThePhoneButtonOpensTheHomeScreenAndTheStoreClosesItWithOneHomePress) {
  Start();
  ASSERT_TRUE(Shows("BarMenu"));
  TapAndSettle("BarMenu");
  EXPECT_TRUE(Shows("PhoneHome"));
  EXPECT_TRUE(Shows("OpenCasino"));
  EXPECT_FALSE(Shows("BarMenu")) << "the bar slides away under the phone";

  TapAndSettle("OpenStore");
  EXPECT_TRUE(Shows("StoreTitle"));
  TapAndSettle("OpenStoreExchange");
  EXPECT_TRUE(Shows("StoreExchangeTitle"));
  PassPopups();  // the exchange is closed to a player without investments
  EXPECT_TRUE(Shows("StoreTitle")) << "its notice leaves the page for the folder";
  TapAndSettle("PhoneHome");
  EXPECT_FALSE(Shows("PhoneHome"));
  EXPECT_TRUE(Shows("BarMenu"));
}

TEST_F(PhonePlay, TheBarsTimeTravelButtonOpensTheTimeTravelFolderAndMoreStepsBackToTheHomeScreen) {
  Start();
  TapAndSettle("BarTimeTravel");
  EXPECT_TRUE(Shows("TimeTravelTitle"));
  EXPECT_TRUE(Shows("OpenTasks"));
  TapAndSettle("PhoneHome");  // opened from the bar, the folder closes the phone at once
  EXPECT_FALSE(Shows("PhoneHome"));

  TapAndSettle("BarMenu");
  TapAndSettle("OpenMore");
  EXPECT_TRUE(Shows("OpenMoreSettings"));
  EXPECT_FALSE(Shows("OpenMoreReddit")) << "no forum address is set";
  TapAndSettle("PhoneHome");
  EXPECT_TRUE(Shows("OpenCasino")) << "back on the home screen";
}

TEST_F(PhonePlay, ANewPlayerStartsWithoutTheBottomBar) {
  Start(true);
  EXPECT_FALSE(Shows("BarMenu"));
  EXPECT_TRUE(Shows("Balance"));
}

}  // namespace
}  // namespace gh::play
