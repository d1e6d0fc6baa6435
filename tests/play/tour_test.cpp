// A tour of the game at three screen shapes: a picture of every screen, popup style and era, written to a folder to be
// looked at (tour/ beside the tests, or $GLIMMERHOARD_TOUR). Nothing is compared pixel by pixel; the tour only
// fails when a screen it walks to is not there.
#include <cstdlib>
#include <filesystem>

#include "engine/scene/handle.h"
#include "play_fixture.h"
#include "presentation/popup_window.h"
#include "scene/game.h"

namespace gh::play {
namespace {

constexpr const char* kStyles[] = {"Phone",   "Main",        "Stats",  "TallPhone",   "MoneyLegend", "News",
                                   "Offline", "Email",       "Reward", "IAPWaiting",  "Share",       "PushMsg",
                                   "Rating",  "RoomUpgrade", "Debug",  "BundleOffer", "NoSkip",      "Input"};

struct Shape {
  int width, height;
};

class Tour : public Play, public ::testing::WithParamInterface<Shape> {
 protected:
  Tour() {
    UseScreen(GetParam().width, GetParam().height);
    const char* root = std::getenv("GLIMMERHOARD_TOUR");
    folder_ = std::filesystem::path(root ? root : "tour") /
              (std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
    std::filesystem::create_directories(folder_);
  }
  void Shot(const std::string& name) {
    ++shots_;
    const std::string number = (shots_ < 10 ? "0" : "") + std::to_string(shots_) + "-";
    Do({"shot", (folder_ / (number + name + ".png")).string()});
  }
  void Start() {
    Launch();
    Wait(0.5);
    if (Shows("ConsentAccept")) Tap("ConsentAccept");
    Wait(1);
    if (Shows("Disclaimer")) Tap("Disclaimer");
    Wait(1.5);
    PassPopups();
  }
  void ClosePhone() {
    for (int i = 0; i < 4 && Shows("PhoneHome"); ++i) {
      Tap("PhoneHome");
      Wait(0.8);
    }
  }
  // Opens a phone app from the home screen and takes its picture.
  void App(const std::string& icon) {
    ClosePhone();
    Tap("BarMenu");
    Wait(1);
    ASSERT_TRUE(Shows(icon)) << icon;
    Tap(icon);
    Wait(1.5);
    Shot(icon.substr(4));
  }
  std::vector<std::string> ControlsStartingWith(const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& control : Look()["controls"])
      if (control["name"].get<std::string>().starts_with(prefix) && !control["covered"].get<bool>())
        names.push_back(control["name"]);
    return names;
  }
  std::filesystem::path folder_;
  int shots_ = 0;
};

TEST_P(Tour, EveryScreenPopupStyleAndEra) {
  // A new player's start.
  Launch();
  Wait(0.5);
  Shot("consent");
  Tap("ConsentAccept");
  Wait(3);
  Shot("disclaimer");
  Wait(10);
  Shot("welcome");
  Tap("PopupButton2");
  Wait(1.5);
  Shot("customiser");
  Tap("CustomizerSave");
  Wait(3);
  Tap("SpeechBubbleBG");
  Wait(3);
  Shot("first-task");
  Quit();

  // A player some way in: DorOzevo 12.3, the tutorial behind.
  Do({"set", "GHDAT_6", 0});
  Do({"set", "GHDAT_27", 3});
  Do({"set", "GHDAT_2", 34});
  Start();
  Shot("play");
  Tap("BarMenu");
  Wait(1);
  Shot("phone");
  for (const char* bar : {"BarInvestments", "BarUpgrades", "BarStore", "BarTimeTravel"}) {
    ClosePhone();
    Tap(bar);
    Wait(1.5);
    Shot(std::string(bar).substr(3));
  }
  for (const char* folderApp : {"OpenReinvest", "OpenTasks"}) {
    ClosePhone();
    Tap("BarTimeTravel");
    Wait(1);
    Tap(folderApp);
    Wait(1.5);
    Shot(std::string(folderApp).substr(4));
  }
  for (const char* icon : {"OpenAchievements", "OpenCasino", "OpenSocial", "OpenCloudSave", "OpenMore"}) App(icon);
  for (const std::string& icon : ControlsStartingWith("OpenMore")) {
    if (icon == "OpenMore" || icon == "OpenMoreReddit" || icon == "OpenMoreMerch") continue;  // links leave the game
    App("OpenMore");
    Tap(icon);
    Wait(1.5);
    Shot(icon.substr(8));
  }
  ClosePhone();

  // Every popup style, with a close button, three buttons and a long text.
  static_assert(std::size(kStyles) == static_cast<size_t>(PopupWindowStyle::Input) + 1);
  for (int style = 0; style <= static_cast<int>(PopupWindowStyle::Input); ++style) {
    Object owner;
    {
      Game::Running running(*driver().game());
      PopupWindow::Show(static_cast<PopupWindowStyle>(style), "[X]A FINE TITLE",
                        "A line of text that runs long enough to wrap onto a second and a third line of the window.",
                        "", "NAH", "MAYBE", "YES!", PopupAction(owner, [](int, std::string) {}));
    }
    Wait(1);
    Shot(std::string("popup-") + kStyles[style]);
    Do({"back"});
    Wait(1);
    PassPopups();
  }

  // Back after a night away: the offline earnings, the sponsor break, the doubled amount.
  Quit();
  Do({"wait", 8 * 3600});
  Launch();
  Wait(0.5);
  Tap("Disclaimer");
  Wait(2);
  Shot("offline");
  if (Shows("OfflineWatch")) {
    Tap("OfflineWatch");
    Wait(1.5);
    Shot("sponsor-break");
    Wait(6);
    Shot("offline-doubled");
  }
  Quit();

  // The other three eras' rooms, and the Time Travel folder from the last of them.
  for (int era : {4, 2, 3}) {
    Do({"set", "GHDAT_114", era});
    Start();
    Shot("era-" + std::to_string(era));
    Quit();
  }
  Start();
  Tap("BarTimeTravel");
  Wait(1.5);
  Shot("TimeTravel-from-Futuretopia");
}

INSTANTIATE_TEST_SUITE_P(Shapes, Tour, ::testing::Values(Shape{1080, 1920}, Shape{1080, 2400}, Shape{1536, 2048}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace gh::play
