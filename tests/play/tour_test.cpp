// A tour of the game at three screen shapes: a picture of every screen, popup style and era, written to a folder to be
// looked at (tour/ beside the tests, or $GLIMMERHOARD_TOUR). Nothing is compared pixel by pixel; the tour only
// fails when a screen it walks to is not there.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include <sstream>

#include "core/coin_source_type.h"
#include "core/iap_source.h"
#include "core/panel_main.h"
#include "data/game_db.h"
#include "economy/investments/app_investments.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/scene/handle.h"
#include "events/email_rewards.h"
#include "goals/achievements/achievement_system.h"
#include "presentation/popup_window.h"
#include "presentation/speech_bubble.h"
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
    LaunchPastConsentIfAsked(1.5);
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
  // Waits in steps of a tenth of a second until the control shows; false after that many seconds.
  bool WaitFor(const std::string& name, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.1) {
      if (Shows(name)) return true;
      Wait(0.1);
    }
    return Shows(name);
  }
  // Runs a piece of the game's own code, as a later feature would ask it.
  template <class F>
  void InGame(F&& f) {
    Game::Running running(*driver().game());
    f();
  }

 public:
  // ---- Moments of play, each brought up on a fresh play screen (Modern, past the tutorial) and photographed ----
  void CloseTheGame() {
    Do({"back"});
    Wait(1);
  }
  void NotEnough() {
    InGame([] { PanelMain::Instance()->VeriduviCheck(100000, true, IAPSource::HbShop); });
    Wait(1);
  }
  // The two notices of something new, as the Upgrades and the Time Travel apps word them.
  void UnlockedUpgrade() {
    InGame([] {
      const UpgradeEntry& ue = PanelMain::Instance()->gameDB()._dbUpgrade.at(12);
      PopupWindow::Show(PopupWindowStyle::RoomUpgrade, "[X]UNLOCKED UPGRADE", "\n[00FF00]" + ue.name, ue.icon, "",
                        "GO!", "", {});
    });
    Wait(1);
  }
  void UnlockedEra() {
    InGame([] {
      PopupWindow::Show(PopupWindowStyle::RoomUpgrade, "[X]UNLOCKED TIME ERA",
                        "\n\n\n\n\n[00FF00]Fantasy\n\n[FFFFFF]Congratulations! You can now travel to another time era.",
                        "TT_Era4-Select", "", "TRAVEL NOW!", "", {}, "ShowWideButton");
    });
    Wait(1);
  }
  // A question with the close button and no title, as the Reinvest app asks it.
  void UntitledQuestion() {
    InGame([] {
      PopupWindow::Show(PopupWindowStyle::Phone, "[X]", "Unlock Next Item and\nGain 5 Reinvests?\n\nCost: 12 Hb", "",
                        "", "BUY!", "", {});
    });
    Wait(1);
  }
  void SpeechBubble() {
    InGame([] { SpeechBubble::Show("Tap the screen to mine some bitcoins! Every tap adds to your hoard.", 0, true); });
    Wait(4);  // the whole line typed out
  }
  void AchievementBanner() {
    InGame([] { AchievementSystem::ShowAchievement("Copper Pickaxe"); });
    Wait(1);
  }
  void DroneBox() {
    ASSERT_TRUE(WaitFor("Drone", 16));
    Wait(1.2);
    Tap("Drone");
    Wait(0.5);
  }
  void DroneReward() {
    DroneBox();
    Wait(1.8);
  }
  void CardEvent() {
    ASSERT_TRUE(WaitFor("CardIcon", 95));
    Wait(0.3);
    Tap("CardIcon");
    Wait(1.2);
  }
  void CardResult() {
    CardEvent();
    Tap("Card2");
    Wait(2.5);
  }
  void CasinoReward() {
    InGame([] { PanelMain::Instance()->VeriduviChange(CoinSourceType::IAPPack, 50); });
    Wait(2);
    Tap("BarMenu");
    Wait(1);
    Tap("OpenCasino");
    Wait(1);
    Tap("CasinoStandard");
    Wait(1);
    Tap("CasinoSpin");
    Wait(1);
    Tap("PopupButton3");
    Wait(6.5);
  }
  void TravelMidway() {
    Tap("BarTimeTravel");
    Wait(1);
    Tap("LandFantasy");
    Wait(0.9);
  }
  // At 25.0, the Reinvest app's question before the era starts over.
  void ReinvestConfirmation() {
    InGame([] {
      PanelMain& main = *PanelMain::Instance();
      for (const SoftwareEntry& se : main.gameDB()._dbVersions)
        if (se.Version == 25.0f) main._softwareVersion = se;
    });
    Tap("BarTimeTravel");
    Wait(1);
    Tap("OpenReinvest");
    Wait(1.5);
    PassPopups();
    Tap("ReinvestButton");
    Wait(1);
  }
  void Email(EmailRewards::EmailTypes type) {
    InGame([type] {
      EmailRewards::Instance()->ForceNext(type);
      EmailRewards::Instance()->SpawnEmail();
    });
    Wait(1.5);
    ASSERT_TRUE(Shows("EmailIcon"));
    Tap("EmailIcon");
    Wait(1.2);
  }
  // Every item that the era's software versions unlock switched in, the last of each slot staying: the room as a
  // late player has it.
  void Furnished() {
    InGame([] {
      AppUpgrades& app = *AppUpgrades::Instance();
      const int era = AppUpgrades::EraNumber();
      for (UpgradeEntry& ue : PanelMain::Instance()->gameDB()._dbUpgrade)
        if ((ue.era2 == 0 || ue.era2 == era) && ue.versionUnlock > 0 && !app.IsActive(ue))
          app.SwitchItem(ue, false, false);
    });
    Wait(3);
    PassPopups();
  }

 protected:
  std::filesystem::path folder_, cloud_;
  int shots_ = 0;
};

using EmailType = EmailRewards::EmailTypes;

// The moments of play beyond the screens and the popup styles: what comes up over the play screen, each photographed
// from a fresh start in the era named (1 Modern, 2 Prehistoric, 3 Futuretopia, 4 Fantasy).
struct Moment {
  const char* name;
  int era;
  std::function<void(Tour&)> bringUp;
};
const Moment kMoments[] = {
    {"close-the-game", 1, &Tour::CloseTheGame},
    {"not-enough", 1, &Tour::NotEnough},
    {"unlocked-upgrade", 1, &Tour::UnlockedUpgrade},
    {"unlocked-era", 1, &Tour::UnlockedEra},
    {"untitled-question", 1, &Tour::UntitledQuestion},
    {"speech-bubble", 1, &Tour::SpeechBubble},
    {"achievement-banner", 1, &Tour::AchievementBanner},
    {"drone-box", 1, &Tour::DroneBox},
    {"drone-reward", 1, &Tour::DroneReward},
    {"card-event", 1, &Tour::CardEvent},
    {"card-result", 1, &Tour::CardResult},
    {"casino-reward", 1, &Tour::CasinoReward},
    {"travel-midway", 1, &Tour::TravelMidway},
    {"reinvest-confirmation", 1, &Tour::ReinvestConfirmation},
    {"email-video", 1, [](Tour& t) { t.Email(EmailType::video); }},
    {"email-banner", 1, [](Tour& t) { t.Email(EmailType::banner); }},
    {"email-invite", 1, [](Tour& t) { t.Email(EmailType::invitesocialnet); }},
    {"email-push", 1, [](Tour& t) { t.Email(EmailType::push); }},
    {"email-news", 1, [](Tour& t) { t.Email(EmailType::tivvetnews); }},
    {"email-share", 1, [](Tour& t) { t.Email(EmailType::share); }},
    {"email-interstitial", 1, [](Tour& t) { t.Email(EmailType::interstitial); }},
    {"email-publisher-news", 1, [](Tour& t) { t.Email(EmailType::quorvelnews); }},
    {"Modern-furnished", 1, &Tour::Furnished},
    {"Prehistoric-furnished", 2, &Tour::Furnished},
    {"Futuretopia-furnished", 3, &Tour::Furnished},
    {"Fantasy-furnished", 4, &Tour::Furnished},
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

  for (const Moment& moment : kMoments) {
    Quit();
    Do({"set", "GHDAT_114", moment.era});
    Start();
    moment.bringUp(*this);
    if (HasFatalFailure()) return;
    Shot(moment.name);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Tour, ::testing::Values(Shape{1080, 1920}, Shape{1080, 2400}, Shape{1536, 2048}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace gh::play
