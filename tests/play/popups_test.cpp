#include "core/iap_source.h"
#include "core/panel_main.h"
#include "engine/scene/handle.h"
#include "play_fixture.h"
#include "presentation/popup_window.h"
#include "scene/game.h"

namespace gh::play {
namespace {

bool Covered(const nlohmann::json& look, const std::string& name) {
  for (const auto& item : look["controls"])
    if (item["name"] == name) return item["covered"];
  return false;
}

class PlayScreen : public Play {
 protected:
  // A returning player past the tutorial, on the play screen with nothing in the way.
  void Arrive() {
    Do({"set", "GHDAT_6", 0});
    Do({"set", "GHDAT_27", 3});
    Launch();
    Tap("ConsentAccept");
    Wait(1);
    Tap("Disclaimer");
    Wait(2);
    PassPopups();
    ASSERT_FALSE(Covered(Look(), "MiningArea"));
  }
};

TEST_F(Play, ANewPlayerReadsTheWholeDisclaimerBeforePlayBegins) {
  Launch();
  Tap("ConsentAccept");
  Wait(1);
  ASSERT_TRUE(Shows("DisclaimerText"));
  Tap("Disclaimer");
  Wait(5);
  EXPECT_TRUE(Shows("DisclaimerText")) << "a new player cannot tap it away";
  Wait(8);
  EXPECT_FALSE(Shows("DisclaimerText"));
  EXPECT_FALSE(Shows("Disclaimer"));
}

TEST_F(Play, AReturningPlayerTapsTheDisclaimerAwayAndPlays) {
  Do({"set", "GHDAT_6", 0});
  Launch();
  Tap("ConsentAccept");
  Wait(1);
  ASSERT_TRUE(Shows("DisclaimerText"));
  EXPECT_TRUE(Covered(Look(), "MiningArea"));
  Tap("Disclaimer");
  Wait(0.6);
  EXPECT_FALSE(Shows("DisclaimerText"));
  EXPECT_FALSE(Covered(Look(), "MiningArea"));
}

// The back key on the play screen asks whether to close the game, once. Each question used to be queued twice, and a
// press while it was closing or before it showed queued more, so that back never led to mining again.
TEST_F(PlayScreen, TheBackKeyNeverQueuesOneQuitQuestionBehindAnother) {
  Arrive();
  Do({"back"});
  Do({"back"});  // before the question is up
  Wait(0.5);
  ASSERT_TRUE(Shows("PopupButton1"));
  Do({"back"});  // closes it
  Wait(0.1);
  Do({"back"});  // while it is still flying off
  Wait(2);
  EXPECT_FALSE(Shows("PopupButton1"));
  EXPECT_FALSE(Covered(Look(), "MiningArea"));
}

// Yes to "Close the game?" closes it, as the window's close button does: the progress is kept. Nothing listened to
// the answer before, and the game stayed open.
TEST_F(PlayScreen, YesToCloseTheGameQuitsAndKeepsTheProgress) {
  Arrive();
  for (int i = 0; i < 5; ++i) Tap("MiningArea");
  Wait(2);
  const std::string balance = Text("Balance");
  Do({"back"});
  Wait(0.5);
  EXPECT_EQ(Do({"tap", "YES!"}).value("closed", false), true);
  Quit();
  Launch();
  Wait(1);
  Tap("Disclaimer");
  Wait(1);
  EXPECT_EQ(Text("Balance"), balance);
}

TEST_F(Play, APopupCoversThePlayScreenAnswersItsButtonAndTheBackKey) {
  Do({"set", "GHDAT_6", 0});  // a returning player: no welcome popup in the way
  Launch();
  Tap("ConsentAccept");
  Wait(1);
  Tap("Disclaimer");
  Wait(2);
  Object owner;
  std::vector<int> answers;
  auto ask = [&](std::string title) {
    Game::Running running(*driver().game());
    PopupWindow::Show(PopupWindowStyle::Phone, std::move(title), "Your miner found a shiny coin.", "", "LATER", "",
                      "TAKE IT", PopupAction(owner, [&](int id, std::string) { answers.push_back(id); }));
  };
  ask("Lucky find!");
  Wait(1);
  nlohmann::json look = Look();
  ASSERT_TRUE(Shows("PopupButton3"));
  EXPECT_FALSE(Covered(look, "PopupButton3"));
  Tap("TAKE IT");
  Wait(1);
  EXPECT_EQ(answers, std::vector<int>{3});
  EXPECT_FALSE(Shows("PopupButton3"));

  ask("Another one");
  Wait(1);
  Do({"back"});
  Wait(1);
  EXPECT_EQ(answers, (std::vector<int>{3, 4}));
  EXPECT_FALSE(Shows("PopupButton1"));
}

// "Not Enough" is tapped away as it pops in: its close button and its answer run from the still finger as the window
// grows, and the first tap used to miss them.
TEST_F(PlayScreen, APopupTappedAsItPopsInTakesTheFirstTap) {
  Arrive();
  for (const char* button : {"PopupClose", "PopupButton2"}) {
    {
      Game::Running running(*driver().game());
      PanelMain::Instance()->VeriduviCheck(100000, true, IAPSource::HbShop);
    }
    Wait(0.1);  // the window has just begun to grow
    ASSERT_TRUE(Shows(button));
    Tap(button);
    Wait(1.5);
    EXPECT_FALSE(Shows("PopupClose")) << button;
    for (int i = 0; i < 3 && Shows("PhoneHome"); ++i) {  // YES! opens the store
      Tap("PhoneHome");
      Wait(1);
    }
  }
}

// Back closes the video boost window as it closes the phone and the popups. It used to ask "Close the game?" over it.
TEST_F(PlayScreen, TheBackKeyClosesTheVideoBoostWindow) {
  Arrive();
  Tap("VideoBoostButton");
  Wait(1);
  ASSERT_TRUE(CanTap("BoostClose"));
  Do({"back"});
  Wait(1);
  EXPECT_FALSE(Shows("BoostClose"));
  EXPECT_FALSE(Shows("PopupButton1")) << "no question to close the game";
  EXPECT_FALSE(Covered(Look(), "MiningArea"));
  Do({"back"});
  Wait(0.5);
  EXPECT_TRUE(Shows("PopupButton1")) << "on the bare play screen back asks again";
}

}  // namespace
}  // namespace gh::play
