// The Social page: the boards the game services keep, sign-out, and the picture of the room.
#include <filesystem>

#include "tests/play/play_fixture.h"

namespace gh::play {
namespace {

class Social : public Play {
 protected:
  // A returning player past the tutorial with three reinvests that earned the bonus.
  void StartReturningPlayer() {
    Do({"set", "GHDAT_6", 0});
    Do({"set", "GHDAT_27", 3});
    Do({"set", "GHDAT_32", 3});
    LaunchPastConsent(3);
  }
  // Whether a label on screen reads exactly this.
  bool ShowsText(const std::string& text) {
    const nlohmann::json screen = Look();
    for (const auto& label : screen["labels"])
      if (label["text"] == text) return true;
    return false;
  }
  void OpenSocial() {
    Tap("BarMenu");
    Wait(1);
    Tap("OpenSocial");
    Wait(1.5);
  }
};

TEST_F(Social, TheReinvestBoardListsTheReportedScoreAndSignOutShowsAtOnce) {
  StartReturningPlayer();
  OpenSocial();
  Tap("SocialLeaderboards");
  Wait(1);
  Tap("LBResets25");
  Wait(2);
  Tap("CLOSE");  // the board's own screen
  Wait(1);
  EXPECT_EQ(Text("LabelLBName"), "1. You\n\nTo see more scores add friends in your local profile.");
  EXPECT_EQ(Text("LabelLBScore"), "3\n") << "the score was reported by itself, two seconds after consent";

  Tap("SocialBack");
  Wait(0.5);
  Tap("SocialBack");
  Wait(0.5);
  Tap("Logout");
  Wait(0.5);
  Tap("PopupButton3");  // YES!
  Wait(1.2);
  EXPECT_TRUE(ShowsText("Login")) << "the button's label follows at once";
  EXPECT_EQ(Get("GHDAT_171"), 0) << "no sign-in by itself next time";
  Tap("SocialLeaderboards");
  Wait(1);
  Tap("LBResets25");
  Wait(1);
  EXPECT_EQ(Text("LabelContent"),
            "You must be signed into Game Services for this operation.\n\nWould you like to try now?");
}

TEST_F(Social, ASharedPictureIsSavedAndTheHiddenItemsComeBack) {
  StartReturningPlayer();
  ASSERT_TRUE(Shows("TaskLine"));
  OpenSocial();
  Tap("SocialShare");
  Wait(1);
  EXPECT_FALSE(Shows("TaskLine")) << "hidden for the picture";
  Tap("PopupButton3");  // SNAP!
  Wait(2);
  const std::string saved = Text("LabelContent");
  ASSERT_EQ(saved.rfind("Your picture is saved as:\n", 0), 0u) << saved;
  const std::filesystem::path picture = saved.substr(saved.find('\n') + 1);
  EXPECT_EQ(picture.extension(), ".png");
  EXPECT_EQ(picture.filename().string().rfind("shareRoom", 0), 0u);
  EXPECT_GT(std::filesystem::file_size(picture), 1000u);
  EXPECT_TRUE(Shows("TaskLine"));
}

}  // namespace
}  // namespace gh::play
