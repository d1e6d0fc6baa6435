// A tour of the game at three screen shapes: a picture of every screen, popup style and era, written to a folder to be
// looked at (tour/ beside the tests, or $GLIMMERHOARD_TOUR). Nothing is compared pixel by pixel; the tour only
// fails when a screen it walks to is not there.
#include <cstdlib>
#include <filesystem>

#include <sstream>

#include "core/coin_source_type.h"
#include "core/panel_main.h"
#include "data/game_db.h"
#include "economy/investments/app_investments.h"
#include "engine/scene/handle.h"
#include "presentation/popup_window.h"
#include "scene/game.h"
#include "utility_apps_fixture.h"

namespace gh::play {
namespace {

constexpr const char* kStyles[] = {"Phone",   "Main",        "Stats",  "TallPhone",   "MoneyLegend", "News",
                                   "Offline", "Email",       "Reward", "IAPWaiting",  "Share",       "PushMsg",
                                   "Rating",  "RoomUpgrade", "Debug",  "BundleOffer", "NoSkip",      "Input"};

// Every page a player reaches in the phone, from the room with the phone closed. A step is a control to tap
// or a text on it (then a moment for it to open), "then" (first: the stop goes on from the last one's picture), "wait
// S", "scroll CONTROL UNITS" (a drag up the list, then time to settle), "back", "wealthy" (the game is closed, made
// rich and far on, and opened again), "developer" (the same, with the developer's menu switched on) or "detail" (the
// investment detail panel, which the game opens only from a scene that holds it).
struct Stop {
  const char* name;
  std::vector<std::string> steps;
};
const Stop kPhoneStops[] = {
    {"phone", {"BarMenu"}},
    {"Investments", {"BarInvestments"}},
    {"Investments-scrolled", {"BarInvestments", "scroll InvestmentsList 700"}},
    {"Investments-detail", {"BarInvestments", "detail"}},
    {"Upgrades", {"BarUpgrades"}},
    {"Upgrades-DorOzevo", {"BarUpgrades", "SoftwareInfo"}},
    {"Upgrades-room-items", {"BarUpgrades", "scroll ScrollView 900"}},
    {"Store", {"BarStore"}},
    {"Store-Veriduvi", {"BarStore", "OpenStoreDeraravuv"}},
    {"Store-Boosts", {"BarStore", "OpenStoreSupercharge"}},
    {"Store-Exchange", {"BarStore", "OpenStoreExchange"}},
    {"Store-FreeStuff", {"BarStore", "OpenStoreFreeStuff"}},
    {"Store-Rooms", {"BarStore", "OpenStoreRoom"}},
    {"Store-Pets", {"BarStore", "OpenStorePets"}},
    {"Store-Looks", {"BarStore", "OpenStoreCharacter"}},
    {"Store-Looks-switched", {"then", "Gender", "HairRight", "ShirtDown", "HatRight"}},
    {"Store-Events", {"BarStore", "OpenStoreEvents"}},
    {"Store-Specials", {"BarStore", "OpenStoreSpecial"}},
    {"Store-Bundles", {"BarStore", "OpenStoreBundle"}},
    {"TimeTravel", {"BarTimeTravel"}},
    {"Reinvest", {"BarTimeTravel", "OpenReinvest"}},
    {"Tasks", {"BarTimeTravel", "OpenTasks"}},
    {"Achievements", {"BarMenu", "OpenAchievements"}},
    {"Achievements-chosen", {"BarMenu", "OpenAchievements", "Achv_Item 025", "YAY!"}},
    {"Achievements-scrolled", {"BarMenu", "OpenAchievements", "scroll AchievementsList 900"}},
    {"Casino", {"BarMenu", "OpenCasino"}},
    {"Casino-standard", {"BarMenu", "OpenCasino", "CasinoStandard"}},
    {"Casino-odds", {"BarMenu", "OpenCasino", "CasinoOddsButton"}},
    {"Social", {"BarMenu", "OpenSocial"}},
    {"CloudSave", {"BarMenu", "OpenCloudSave"}},
    {"CloudSave-list", {"BarMenu", "OpenCloudSave", "CloudSaveNow", "SAVE!", "wait 2", "CloudList"}},
    {"More", {"BarMenu", "OpenMore"}},
    {"Settings", {"BarMenu", "OpenMore", "OpenMoreSettings"}},
    {"Credits", {"BarMenu", "OpenMore", "OpenMoreSettings", "SettingsCredits", "wait 2"}},
    {"Stats", {"BarMenu", "OpenMore", "OpenMoreStats"}},
    {"Help", {"BarMenu", "OpenMore", "OpenMoreHelp"}},
    {"Help-next", {"BarMenu", "OpenMore", "OpenMoreHelp", "HelpNext"}},
    // Far on: money to spend, investments owned, a richer ladder and more of the map.
    {"wealthy-Upgrades", {"wealthy", "BarUpgrades"}},
    {"wealthy-Upgrades-DorOzevo", {"BarUpgrades", "SoftwareInfo"}},
    {"wealthy-Investments", {"BarInvestments", "scroll InvestmentsList -1500"}},
    {"wealthy-Investments-detail", {"BarInvestments", "detail"}},
    {"wealthy-TimeTravel", {"BarTimeTravel"}},
    {"wealthy-Store-Pets", {"BarStore", "OpenStorePets"}},
    {"wealthy-Store-Exchange", {"BarStore", "OpenStoreExchange"}},
    {"wealthy-Casino-spinning", {"BarMenu", "OpenCasino", "CasinoStandard", "CasinoSpin", "YES!"}},
    {"wealthy-Casino-won", {"then", "wait 6"}},
    // The last version, whose unlocks come one after another until the game is started again.
    {"wealthy-Upgrades-DorOzevo-last", {"BarUpgrades", "SoftwareInfo", "FullViewBuy", "wait 1"}},
    {"Debug", {"developer", "BarMenu", "OpenMore", "OpenMoreDebug"}},
    {"Upgrades-at-the-top", {"BarUpgrades"}},
    {"Reinvest-at-the-top", {"BarTimeTravel", "OpenReinvest"}},
};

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
    cloud_ = Scratch();
    UseConfig(Config(false));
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
  // One step of a stop on the phone (see kPhoneStops).
  void Step(const std::string& step) {
    std::istringstream words(step);
    std::string verb;
    words >> verb;
    if (verb == "then") {
      return;
    } else if (verb == "wait") {
      double seconds = 0;
      words >> seconds;
      Wait(seconds);
    } else if (verb == "scroll") {
      std::string list;
      float units = 0;
      words >> list >> units;
      Scroll(list, units);
    } else if (verb == "back") {
      Do({"back"});
      Wait(1);
    } else if (verb == "wealthy") {
      Wealthy();
      PassBanners();
    } else if (verb == "developer") {
      Quit();
      UseConfig(Config(true));
      Start();
      PassBanners();
    } else if (verb == "detail") {
      {
        Game::Running running(*driver().game());
        AppInvestments::Instance()->FullView_Show(PanelMain::Instance()->gameDB()._dbInvestments.at(1));
      }
      Wait(1);
      ASSERT_TRUE(Shows("FullViewBuy"));
    } else {
      Tap(step);
      Wait(1.5);
    }
  }
  // Drags a list up by that many units in small moves, lets go and waits for it to settle.
  void Scroll(const std::string& list, float units) {
    nlohmann::json where;
    const nlohmann::json screen = Look();
    for (const auto& control : screen["controls"])
      if (control["name"] == list) where = control;
    ASSERT_FALSE(where.is_null()) << list;
    const float x = where["x"], y = where["y"].get<float>() - where["h"].get<float>() / 4;
    Do({"press", {x, y}});
    for (int i = 1; i <= 10; ++i) Do({"move", {x, y + units * i / 10}});
    Do({"release"});
    Wait(2);
  }
  // The player comes back far on: money for the last version, investments owned, Veriduvi to spend, Fantasy grown
  // enough to open Prehistoric.
  void Wealthy() {
    Quit();
    Do({"set", "GHDAT_2", 71});  // one step below the last version
    Do({"set", "GHDAT_215", SavedDouble(1e24)});
    for (int row = 1; row <= 4; ++row) Do({"set", "GHDAT_DBI_" + std::to_string(row) + "-108", 30 / row});
    Do({"set", "GHDAT_E4-2", 72});
    Start();
    Game::Running running(*driver().game());
    PanelMain::Instance()->VeriduviChange(CoinSourceType::IAPPack, 200);
  }
  // Waits out the achievement banners that a start with much achieved brings.
  void PassBanners() {
    for (int i = 0; i < 40 && Shows("AchievementBannerPlate"); ++i) Wait(1);
  }
  std::string Config(bool developer) const {
    return "{\"cloud.folder\": \"" + cloud_.string() + "\"" + (developer ? ", \"developer.debugMenu\": true" : "") +
           "}";
  }
  std::filesystem::path folder_, cloud_;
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
  Do({"set", "GHDAT_83", 0});  // the credits' hidden Veriduvi already found: the credits show themselves
  Start();
  Shot("play");
  for (const Stop& stop : kPhoneStops) {
    const std::string& first = stop.steps.front();
    if (first != "then" && first != "developer") {
      for (int i = 0; i < 5; ++i) PassPopups();  // a new version can unlock a long run of items
      ClosePhone();
      PassBanners();
    }
    for (const std::string& step : stop.steps) Step(step);
    Shot(stop.name);
  }
  ClosePhone();
  Quit();
  UseConfig(Config(false));
  Start();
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
