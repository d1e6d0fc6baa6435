// A tour of the game at three screen shapes: a picture of every screen, popup style and era, written to a folder to be
// looked at (tour/ beside the tests, or $GLIMMERHOARD_TOUR). Nothing is compared pixel by pixel; the tour only
// fails when a screen it walks to is not there.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "core/coin_source_type.h"
#include "core/iap_source.h"
#include "core/panel_main.h"
#include "data/game_db.h"
#include "data/investments/db_investments.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/scene/handle.h"
#include "events/email_rewards.h"
#include "goals/achievements/achievement_system.h"
#include "play_fixture.h"
#include "presentation/popup_window.h"
#include "presentation/speech_bubble.h"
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
  std::filesystem::path folder_;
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
  {  // with a few investments, which earn while the player is away
    std::vector<InvestmentEntry> investments;
    GameDB::CreateInvestments(GameEra::Modern, DB_Investments::Instance(), investments);
    Do({"set", "GHDAT_DBI_" + std::to_string(investments.at(0).rowID) + "-108", 12});
    Do({"set", "GHDAT_DBI_" + std::to_string(investments.at(1).rowID) + "-108", 5});
  }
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
