// Sharing the room draws it into a renderer of its own, which is gone once the picture is written.
#include <filesystem>

#include "engine/ui/ui_system.h"
#include "play_fixture.h"
#include "presentation/popup_window.h"
#include "scene/game.h"
#include "services/my_social.h"

namespace gh::play {
namespace {

// The interface used to keep the picture's text engine after it was gone, and the next popup laid out its text with
// it: a crash in the driver, and in the window until its next frame was drawn.
TEST_F(Play, APictureForSharingLeavesTheGameAsItWas) {
  Do({"set", "GHDAT_6", 0});
  Launch();
  Tap("ConsentAccept");
  Wait(1);
  Tap("Disclaimer");
  Wait(2);
  Game& game = *driver().game();
  TextEngine* before = game.ui().text_engine();
  int answer = -1;
  {
    Game::Running running(game);
    MySocial::ShareScreen(MySocial::ShareRoomSource::Stats, [&answer](int shared) { answer = shared; });
  }
  Wait(2);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(game.ui().text_engine(), before);
  {
    Game::Running running(game);
    PopupWindow::ShowMsg(PopupWindowStyle::Phone, "SHARED", "Your room is saved as a picture.");
  }
  Wait(1);
  EXPECT_TRUE(Shows("PopupButton2"));
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
    if (entry.path().filename().string().starts_with("shareRoom")) std::filesystem::remove(entry.path());
}

}  // namespace
}  // namespace gh::play
