#include "core/panel_main.h"
#include "core/smart_phone.h"
#include "data/game_db.h"
#include "economy/upgrades/app_upgrades.h"
#include "economy/upgrades/menu_item_upgrades.h"
#include "engine/scene/node.h"
#include "play_fixture.h"
#include "scene/game.h"

namespace gh::play {
namespace {

bool HasSpriteStarting(const nlohmann::json& look, const std::string& prefix) {
  for (const auto& name : look["sprites"])
    if (name.get<std::string>().rfind(prefix, 0) == 0) return true;
  return false;
}

bool LabelContains(const nlohmann::json& look, const std::string& part) {
  for (const auto& label : look["labels"])
    if (label["text"].get<std::string>().find(part) != std::string::npos) return true;
  return false;
}

class Upgrades : public Play {
 protected:
  void StartReturning() {
    Do({"set", "GHDAT_6", 0});   // a returning player
    Do({"set", "GHDAT_27", 3});  // past the tutorial, which holds the bottom bar
    Launch();
    Tap("ConsentAccept");
    Wait(1);
    Tap("Disclaimer");
    Wait(1);
    PassPopups();
  }
  void Mine(int taps) {
    for (int i = 0; i < taps; ++i) {
      Tap("MiningArea");
      Wait(0.3);
    }
    Wait(3);
  }
  // The room items of the slot that stand in the room now (the game's own nodes).
  std::vector<std::string> Standing(std::initializer_list<const char*> names) {
    Game::Running running(*driver().game());
    std::vector<std::string> standing;
    Node* room = AppUpgrades::Instance()->RoomItemsParent.get();
    for (const auto& child : room->children())
      for (const char* name : names)
        if (!child->destroyed() && child->shown_self() && child->name() == std::string("RI_") + name)
          standing.push_back(name);
    return standing;
  }
};

TEST_F(Upgrades, BuyingVersion13UnlocksThePaperShredderAndItsRowPopsItIntoTheRoom) {
  StartReturning();
  Mine(205);
  Tap("BarUpgrades");
  Wait(2);
  Tap("SoftwareBuy");
  Wait(1);
  nlohmann::json look = Look();
  EXPECT_TRUE(LabelContains(look, "UNLOCKED UPGRADE"));
  EXPECT_TRUE(LabelContains(look, "Paper Shredder"));
  Tap("GO!");
  Wait(1.5);
  EXPECT_TRUE(LabelContains(Look(), "DorOzevo v.1.3"));
  Tap("Upgrade_Item 001 Button");
  Wait(2.3);  // the trash can pops out, then the shredder in
  EXPECT_EQ(Standing({"Paper Shredder", "Trash Can"}), std::vector<std::string>{"Paper Shredder"});
  look = Look();
  EXPECT_TRUE(HasSpriteStarting(look, "Side1-Paper-shredder"));
  EXPECT_FALSE(HasSpriteStarting(look, "Side0-Trash-can"));
  EXPECT_TRUE(LabelContains(look, "Extra security for my bitcoin"));
  const auto shot = std::filesystem::temp_directory_path() / "glimmerhoard-paper-shredder.png";
  Do({"shot", shot.string()});
  EXPECT_TRUE(std::filesystem::exists(shot));
  std::filesystem::remove(shot);

  Quit();
  Restart();
  Launch();
  Wait(2);
  EXPECT_TRUE(HasSpriteStarting(Look(), "Side1-Paper-shredder"));
}

// Leaving the first room is remembered for good: the achievement for reaching 25 there asks for it.
TEST_F(Upgrades, MovingToANewRoomIsRemembered) {
  StartReturning();
  Tap("BarUpgrades");
  Wait(2);
  {
    Game::Running running(*driver().game());
    AppUpgrades& app = *AppUpgrades::Instance();
    for (const Handle<MenuItemUpgrades>& row : app.menuItems)
      if (row && row->ue && row->ue->name == "Move to Nicer Place") {
        row->ue->TestUnlock(true);
        app.Clicked(row.get());
      }
  }
  Wait(2.5);
  EXPECT_EQ(Get("GHDAT_116"), 1);
}

TEST_F(Upgrades, TheBackKeyClosesTheFullViewOnlyWhileItShows) {
  StartReturning();
  // The phone's back key, as the game hands it on once the tutorial lets it.
  auto back = [&] {
    Game::Running running(*driver().game());
    SmartPhone::Instance()->OnDeviceBackButtonPressed();
  };
  Tap("BarUpgrades");
  Wait(2);
  Tap("SoftwareInfo");
  Wait(1);
  ASSERT_TRUE(Shows("FullViewBack"));
  back();
  Wait(1);
  EXPECT_FALSE(Shows("FullViewBack"));
  EXPECT_TRUE(Shows("UpgradesTitle"));
  back();
  Wait(1);
  EXPECT_FALSE(Shows("UpgradesTitle"));

  // A full view left open behind the app no longer takes the next back key.
  Tap("BarUpgrades");
  Wait(2);
  Tap("SoftwareInfo");
  Wait(1);
  Tap("PhoneHome");
  Wait(1);
  Tap("BarUpgrades");
  Wait(2);
  EXPECT_FALSE(Shows("FullViewBack"));
  back();
  Wait(1);
  EXPECT_FALSE(Shows("UpgradesTitle"));
}

TEST_F(Upgrades, OverlappingSwitchesAndARebuildDuringAPopOutLeaveOneItemInTheSlot) {
  StartReturning();
  auto poster = [&](int row) -> UpgradeEntry& {
    for (UpgradeEntry& ue : PanelMain::Instance()->gameDB()._dbUpgrade)
      if (ue.rowID == row) return ue;
    throw std::runtime_error("no such poster");
  };
  auto unlockAndSwitch = [&](int row) {
    Game::Running running(*driver().game());
    PanelMain::Instance()->RoomItem(poster(row)).isUnlocked = true;
    AppUpgrades::Instance()->SwitchItem(poster(row), false, false);
  };
  unlockAndSwitch(10);  // Cool Poster replaces the Old Poster...
  Wait(0.4);
  unlockAndSwitch(19);  // ...and the Aquarium replaces it before it has come in
  Wait(3);
  EXPECT_EQ(Standing({"Old Poster", "Cool Poster", "Aquarium"}), std::vector<std::string>{"Aquarium"});

  unlockAndSwitch(10);
  Wait(0.4);
  {
    Game::Running running(*driver().game());
    AppUpgrades::Instance()->ReloadRoom(true, false);  // a revert or reinvest while the Aquarium leaves
  }
  Wait(3);
  EXPECT_EQ(Standing({"Old Poster", "Cool Poster", "Aquarium"}), std::vector<std::string>{"Cool Poster"});
}

}  // namespace
}  // namespace gh::play
