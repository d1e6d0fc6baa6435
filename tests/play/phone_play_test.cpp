// Playing with the phone and the bottom bar as a player does: through taps on what the screen shows.
#include "core/coin_spawn_collider.h"
#include "core/panel_main.h"
#include "data/game_db.h"
#include "economy/upgrades/app_upgrades.h"
#include "engine/audio/audio_system.h"
#include "goals/store/app_store_events.h"
#include "play_fixture.h"
#include "presentation/sound_manager.h"
#include "scene/game.h"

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
  // Where a control stands across the screen, or nothing when it is not on show.
  std::optional<double> X(const std::string& name) {
    const nlohmann::json screen = Look();
    for (const auto& control : screen["controls"])
      if (control["name"] == name) return control["x"].get<double>();
    return std::nullopt;
  }
  bool WaitFor(const std::string& name, double seconds) {
    for (double waited = 0; waited < seconds && !Shows(name); waited += 0.1) Wait(0.1);
    return Shows(name);
  }
  bool PhoneTunePlays() {
    Game::Running running(*driver().game());
    const SoundManager* sound = SoundManager::InstanceIfAny();
    const AudioSource* tune = sound ? sound->MusicPhone.get() : nullptr;
    return tune && tune->isPlaying();
  }
  bool Snowing() {
    Game::Running running(*driver().game());
    return PanelMain::Instance()->SnowFalling();
  }
  // A winter event runs; with `inRoom`, one of its items stands in the room.
  void Winter(bool inRoom) {
    Game::Running running(*driver().game());
    AppStoreEvents::Instance()->_CurrentEventID = AppStoreEvents::EventID::Christmas2019;
    if (!inRoom) return;
    for (UpgradeEntry& ue : PanelMain::Instance()->gameDB()._dbUpgrade)
      if (ue.level == int(AppStoreEvents::EventID::Christmas2019)) {
        ue.TestUnlock(false);
        AppUpgrades::Instance()->SwitchItem(ue, false, false);
        return;
      }
    ADD_FAILURE() << "no Christmas item in this era";
  }
  bool Mining() {
    Game::Running running(*driver().game());
    const CoinSpawnCollider* area = CoinSpawnCollider::InstanceIfAny();
    return area && area->isHolding;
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

TEST_F(PhonePlay, OpeningThePhoneQuietsTheRoomAndClosingItBringsTheRoomBack) {
  Start();
  ASSERT_TRUE(WaitFor("Drone", 16)) << "a drone comes within 2 to 14 s";
  Wait(1.2);
  const std::optional<double> taskAt = X("TaskBar");
  ASSERT_TRUE(taskAt);
  EXPECT_FALSE(PhoneTunePlays());

  Do({"press", "MiningArea", 1});  // a second finger mines while the first opens the phone
  Wait(0.2);
  ASSERT_TRUE(Mining());
  TapAndSettle("BarMenu");
  EXPECT_FALSE(Mining()) << "the hold on the room ends as the phone opens";
  EXPECT_FALSE(Shows("Drone")) << "the drone box waits behind the phone";
  const std::optional<double> taskAway = X("TaskBar");
  EXPECT_TRUE(!taskAway || *taskAway < *taskAt - 400) << "the task line slides off to the left";
  EXPECT_TRUE(PhoneTunePlays());
  Do({"release", 1});

  TapAndSettle("PhoneHome");
  EXPECT_FALSE(Shows("PhoneHome"));
  EXPECT_TRUE(Shows("Drone")) << "the box that waited is back";
  EXPECT_EQ(X("TaskBar"), taskAt) << "and so is the task line";
  EXPECT_FALSE(PhoneTunePlays());
}

TEST_F(PhonePlay, AWinterItemInTheRoomBringsSnowWhenThePhoneClosesAndThePhoneStopsIt) {
  Start();
  Winter(false);
  TapAndSettle("BarMenu");
  TapAndSettle("PhoneHome");
  Wait(1);
  EXPECT_FALSE(Snowing()) << "a winter event alone brings no snow";

  Winter(true);
  TapAndSettle("BarMenu");
  TapAndSettle("PhoneHome");
  Wait(4);
  EXPECT_TRUE(Snowing());
  TapAndSettle("BarMenu");
  EXPECT_FALSE(Snowing()) << "the phone stops the snow";
  TapAndSettle("PhoneHome");
  Wait(1.5);
  EXPECT_TRUE(Snowing()) << "and closing it lets it fall again";
}

TEST_F(PhonePlay, ThePhoneStaysOpenWhileAFingerIsOnTheScreenAndClosesAMinuteAfterTheLastTouch) {
  Start();
  TapAndSettle("BarMenu");
  TapAndSettle("OpenStore");
  ASSERT_TRUE(Shows("StoreTitle"));
  // Reading a list with a finger on it, as one does while scrolling slowly.
  Do({"press", "OpenStorePets", 0});
  Wait(70);
  EXPECT_TRUE(Shows("StoreTitle")) << "a held finger is not idleness";
  Do({"move", "OpenStoreExchange", 0});
  Do({"release", 0});
  Wait(55);
  EXPECT_TRUE(Shows("PhoneHome"));
  Wait(10);
  EXPECT_FALSE(Shows("PhoneHome")) << "a minute with no touch at all closes the phone";
  EXPECT_TRUE(Shows("BarMenu"));
}

TEST_F(PhonePlay, ANewPlayerStartsWithoutTheBottomBar) {
  Start(true);
  EXPECT_FALSE(Shows("BarMenu"));
  EXPECT_TRUE(Shows("Balance"));
}

}  // namespace
}  // namespace gh::play
