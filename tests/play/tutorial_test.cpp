// A new player's tutorial, played by taps: mine 50, buy the first investment, reach 200, upgrade the mining software
// to 1.3; then the first generated task. Once straight through and once with a quit and relaunch after every step.
#include <algorithm>
#include <functional>

#include "play_fixture.h"

namespace gh::play {
namespace {

constexpr const char* kFirstWords = "What a dump. This place could use a few upgrades. Time to earn some cash!";

class Tutorial : public Play {
 protected:
  // Whether a control on screen takes presses.
  bool Enabled(const std::string& name) {
    const nlohmann::json screen = Look();
    for (const auto& control : screen["controls"])
      if (control["name"] == name) return control["enabled"].get<bool>();
    return false;
  }
  bool WindowSays(const std::string& title) { return Shows("TaskWindow") && Text("TaskWindowTitle") == title; }

  void NewGame() {
    Launch();
    Wait(0.5);
    Tap("ConsentAccept");
    Wait(10);      // the disclaimer types itself out for a new player
    PassPopups();  // the welcome
    Wait(1);       // the character's first line types itself out
    std::string said = Text("SpeechText");
    std::replace(said.begin(), said.end(), '\n', ' ');  // as the bubble wraps it
    EXPECT_EQ(said, kFirstWords);
    EXPECT_TRUE(Shows("BlockSpeechInput")) << "nothing but the bubble takes a tap";
    Tap("SpeechBubbleBG");
    Wait(0.5);  // the instructions are typing
    EXPECT_FALSE(Shows("BlockSpeechInput"));
  }
  void Relaunch() {
    Quit();
    Restart();
    LaunchPastConsentIfAsked(1.5);
  }
  void TapWindow() {
    Tap("TaskWindow");
    Wait(1);
  }
  // Taps the mining area until the task window says the task is done.
  void MineUntilComplete() {
    for (int i = 0; i < 40 && !WindowSays("   COMPLETED!!"); ++i) {
      for (int k = 0; k < 10; ++k) {
        Tap("MiningArea");
        Wait(0.05);
      }
      Wait(1.2);
    }
    ASSERT_TRUE(WindowSays("   COMPLETED!!"));
  }
  void BuyThroughTheBar(const std::string& bar, const std::string& row) {
    Tap(bar);
    Wait(1.5);  // the phone opens on the page; the hand moves to the row after its pause
    Tap(row);
    Wait(1.5);
  }

  // The tutorial as a list of steps; each leaves the game where the next one starts, also after a relaunch.
  void PlayThrough(bool relaunchAfterEachStep) {
    NewGame();
    const std::vector<std::function<void()>> steps = {
        [&] {
          EXPECT_EQ(Text("TaskLine"), "Mine 50 Bitcoins");
          ASSERT_TRUE(Shows("TaskWindowText")) << "the instructions come first";
          Tap("TaskWindow");  // while it types: the whole text at once, and no step further
          Wait(0.1);
          std::string shown = Text("TaskWindowText");
          std::replace(shown.begin(), shown.end(), '\n', ' ');  // the typing keeps the lines it wrapped
          EXPECT_EQ(shown, "Tap quickly to 'mine' bitcoins. You can use multiple fingers to go faster!");
          Wait(1);
          TapWindow();
          ASSERT_TRUE(WindowSays("NEW TASK"));
        },
        [&] {
          ASSERT_TRUE(WindowSays("NEW TASK"));
          TapWindow();
          EXPECT_FALSE(Shows("TaskWindow"));
        },
        [&] { MineUntilComplete(); },
        [&] {
          ASSERT_TRUE(WindowSays("   COMPLETED!!"));
          TapWindow();
          Wait(3);
          EXPECT_EQ(Text("VeriduviCount"), "2");
          ASSERT_TRUE(WindowSays("NEW TASK"));
          EXPECT_EQ(Text("TaskWindowTask"), "Buy 1 Investment in Lottery Tickets");
        },
        [&] {
          TapWindow();
          ASSERT_TRUE(Enabled("BarInvestments")) << "the hand points at the Investments button";
          EXPECT_FALSE(Enabled("BarUpgrades"));
          EXPECT_FALSE(Enabled("TaskBar")) << "every other button waits";
          Tap("BarStore");  // not the one pointed at: nothing happens
          Wait(1);
          EXPECT_FALSE(Shows("PhoneHome"));
        },
        [&] {
          BuyThroughTheBar("BarInvestments", "Inv_Item 000");
          ASSERT_TRUE(WindowSays("   COMPLETED!!"));
        },
        [&] {
          TapWindow();
          Wait(3);  // the gem flies to the count
          EXPECT_EQ(Text("VeriduviCount"), "3");
          ASSERT_TRUE(WindowSays("NEW TASK"));
          EXPECT_EQ(Text("TaskWindowTask"), "Reach 200 Bitcoins");
          EXPECT_FALSE(Shows("PhoneHome")) << "the phone closes for the task";
        },
        [&] {
          // This task saves its first step as it shows, so a relaunch comes back with the window already gone.
          if (!relaunchAfterEachStep) TapWindow();
          EXPECT_FALSE(Shows("TaskWindow"));
        },
        [&] { MineUntilComplete(); },
        [&] {
          TapWindow();
          Wait(3);  // the last task comes a second later
          EXPECT_EQ(Text("VeriduviCount"), "4");
          ASSERT_TRUE(WindowSays("NEW TASK"));
          EXPECT_EQ(Text("TaskWindowTask"), "Upgrade DorOzevo to v.1.3");
        },
        [&] {
          TapWindow();
          ASSERT_TRUE(Enabled("BarUpgrades"));
          EXPECT_FALSE(Enabled("BarInvestments"));
        },
        [&] {
          Tap("BarUpgrades");
          Wait(1.5);
          ASSERT_TRUE(Enabled("SoftwareBuy")) << "the hand points at the buy button";
          EXPECT_FALSE(Enabled("Upgrade_Item 000 Button")) << "the room-item list waits";
          Tap("SoftwareBuy");
          Wait(1.5);
          // Version 1.3 brings the first room item, and the game says so before the task is collected.
          ASSERT_EQ(Text("LabelContent"), "Paper Shredder");
          Tap("GO!");
          Wait(1);
          ASSERT_TRUE(WindowSays("   COMPLETED!!"));
        },
        [&] {
          TapWindow();
          Wait(3);
          EXPECT_EQ(Text("VeriduviCount"), "5");
          EXPECT_FALSE(Shows("TaskWindow")) << "generated tasks live on the Tasks page";
          EXPECT_EQ(Get("GHDAT_27"), 3);
          if (Shows("PhoneHome")) {  // the task line keeps out of the phone's way
            Tap("PhoneHome");
            Wait(1.5);
          }
          EXPECT_NE(Text("TaskLine"), "") << "the first generated task is on the task line";
          for (int i = 0; i < 3 && Shows("PhoneHome"); ++i) {
            Tap("PhoneHome");
            Wait(1);
          }
          Tap("TaskLine");
          Wait(1.5);
          EXPECT_TRUE(Shows("TasksTitle")) << "a tap on the task line opens the Tasks page";
        },
    };
    for (size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i + 1));
      steps[i]();
      if (HasFatalFailure()) return;
      if (relaunchAfterEachStep && i + 1 < steps.size()) {
        Relaunch();
        EXPECT_TRUE(Shows("BarMenu")) << "the HUD is on after a relaunch";
      }
    }
  }
};

TEST_F(Tutorial, ANewPlayerPlaysItThroughByTaps) { PlayThrough(false); }

// The Investments button stays usable while the player saves up 200; a phone still open when the DorOzevo task comes
// makes way for the bar button the hand points at.
TEST_F(Tutorial, ThePhoneLeftOpenMakesWayForTheUpgradeStep) {
  NewGame();
  TapWindow();  // the instructions at once
  TapWindow();
  TapWindow();
  MineUntilComplete();
  TapWindow();
  Wait(3);
  TapWindow();
  BuyThroughTheBar("BarInvestments", "Inv_Item 000");
  TapWindow();
  Wait(3);
  ASSERT_EQ(Text("TaskWindowTask"), "Reach 200 Bitcoins");
  TapWindow();
  Tap("BarInvestments");
  Wait(1.5);
  for (int i = 0; i < 30 && !WindowSays("   COMPLETED!!"); ++i) {
    Tap("Inv_Item 001");  // a player browsing the page
    Wait(2);
  }
  ASSERT_TRUE(WindowSays("   COMPLETED!!"));
  ASSERT_TRUE(Shows("PhoneHome"));
  TapWindow();
  Wait(3);
  ASSERT_EQ(Text("TaskWindowTask"), "Upgrade DorOzevo to v.1.3");
  TapWindow();
  Wait(1);
  EXPECT_FALSE(Shows("PhoneHome")) << "the phone went";
  ASSERT_TRUE(Enabled("BarUpgrades"));
  Tap("BarUpgrades");
  Wait(1.5);
  EXPECT_TRUE(Enabled("SoftwareBuy")) << "the hand points at the buy button";
}

TEST_F(Tutorial, AQuitAndRelaunchAtEveryStepResumesWhereItWas) { PlayThrough(true); }

}  // namespace
}  // namespace gh::play
