/*
 * Checks that consent, once accepted, is kept across a normal quit but asked for again after a
 * crash, where the answer was never flushed, and that the driver answers misplaced or malformed
 * commands with an error and stays usable.
 */
#include "play_fixture.h"

namespace gh::play {
namespace {

TEST_F(Play, ANewPlayerAcceptsOnceAndIsNotAskedAgain) {
  Launch();
  Wait(1);
  ASSERT_TRUE(Shows("ConsentAccept"));
  EXPECT_TRUE(Get("GHDAT_175").is_null());
  Tap("ConsentAccept");
  Wait(0.5);
  EXPECT_FALSE(Shows("ConsentAccept"));
  EXPECT_EQ(Get("GHDAT_175"), 1);
  Quit();

  Restart();
  Launch();
  Wait(1);
  EXPECT_FALSE(Shows("ConsentAccept"));
}

TEST_F(Play, AnAnswerLostInACrashIsAskedForAgainAndTheDriverSaysWhatIsWrong) {
  Launch();
  Tap("ConsentAccept");
  Do({"crash"});  // nothing was flushed
  Launch();
  Wait(0.5);
  EXPECT_TRUE(Shows("ConsentAccept"));

  EXPECT_EQ(Try({"tap", "NoSuchButton"})["ok"], false);
  EXPECT_EQ(Try({"launch"})["error"], "already launched");
  // Refused only because the game is running: the same command succeeds after Quit.
  EXPECT_EQ(Try({"set", "GHDAT_6", 1})["ok"], false);
  EXPECT_EQ(Try(nlohmann::json::object())["ok"], false);
  Quit();
  EXPECT_EQ(Try({"look"})["error"], "not launched");
  Do({"set", "GHDAT_6", 1});
  EXPECT_EQ(Get("GHDAT_6"), 1);
}

}  // namespace
}  // namespace gh::play
