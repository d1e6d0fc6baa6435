// Travelling through all four eras as a player does, with coins on their way, a room item popping and a reward reveal
// under way, the room of each era coming back in, and every era keeping its own balance, version, reinvests and
// room; and a reinvest at 25.0 that keeps the Deraravuv and the reward items, also in the room.
#include <cstring>

#include "economy/eras/map_system.h"
#include "goals/tasks/task_system.h"
#include "platform/base64.h"
#include "play_fixture.h"
#include "scene/game.h"

namespace gh::play {
namespace {

std::string SavedDouble(double value) {
  uint8_t bytes[8];
  std::memcpy(bytes, &value, 8);
  return Base64Encode(bytes);
}

double SavedDoubleValue(const nlohmann::json& text) {
  if (!text.is_string()) return -1;
  auto bytes = Base64Decode(text.get<std::string>());
  double value = 0;
  if (bytes && bytes->size() >= 8) std::memcpy(&value, bytes->data(), 8);
  return value;
}

// What each era's room starts with: its backdrop and its desk, as the look names their pictures.
struct EraRoom {
  const char* era;
  const char* room;
  const char* desk;
};
constexpr EraRoom kRooms[] = {{"Modern", "Room0-Rundown", "Desk0-Old-desk_Desk"},
                              {"Fantasy", "RI_Era4_Room_0", "RI_Era4_DeskChair_0_Desk"},
                              {"Prehistoric", "RI_Era2_Room_0", "RI_Era2_DeskChair_0_Desk"},
                              {"Futuretopia", "RI_Era3_Room_0", "RI_Era3_DeskChair_0_Desk"}};
// A reward item of Modern: the poster Kaboom, second on the era's reward list.
constexpr const char* kKaboomUnlocked = "GHDAT_DBU_64-112";
constexpr const char* kKaboomRow = "AZ_Unlock_Item 001 Button";
constexpr const char* kKaboom = "Poster5-Kaboom";

class Eras : public Play {
 protected:
  bool Drawn(const std::string& sprite) {
    const nlohmann::json look = Look();
    for (const auto& name : look["sprites"])
      if (name == sprite) return true;
    return false;
  }
  void OpenReinvest() {
    Tap("BarTimeTravel");
    Wait(1.5);
    Tap("OpenReinvest");
    Wait(1.5);
    PassPopups();
  }
  void Arrive() {
    Do({"set", "GHDAT_6", 0});
    Do({"set", "GHDAT_27", 3});
    LaunchPastConsentIfAsked();
    PassPopups();
  }
  // Home from an app inside the folder: back to the folder, then to the home screen, then the phone goes.
  void ClosePhone() {
    for (int i = 0; i < 4 && Shows("PhoneHome"); ++i) {
      Tap("PhoneHome");
      Wait(0.25);
    }
  }
  // The journey, and the room of the era arrived in: its backdrop in view from the switch, and the rest out of sight
  // until the overlay goes, when it pops back in.
  void TravelTo(const EraRoom& to) {
    Tap("BarTimeTravel");
    Wait(0.3);
    // The card of the era the player is in says so, and offers no journey.
    EXPECT_FALSE(Shows("Land" + here_)) << here_;
    EXPECT_EQ(Text("EraHereText"), "YOU ARE HERE");
    here_ = to.era;
    Tap(std::string("Land") + to.era);
    Wait(0.4);
    EXPECT_EQ(Text("TravelEra"), to.era) << "the overlay names where the journey goes";
    Wait(0.8);
    EXPECT_TRUE(Drawn(to.room)) << to.era;
    EXPECT_FALSE(Drawn(to.desk)) << to.era << ": the items are out of sight behind the cover";
    Wait(3.2);
    PassPopups();
    for (const EraRoom& other : kRooms) EXPECT_EQ(Drawn(other.room), other.room == to.room) << to.era;
    EXPECT_TRUE(Drawn(to.desk)) << to.era;
  }
  std::string here_ = "Modern";
};

// Era keys: "GHDAT_" + era + key, as the save store writes them (Modern has no era part).
TEST_F(Eras, ARoundTripThroughAllFourErasKeepsEachErasOwnState) {
  // Modern at 25.0 with two reinvests behind it and one reward revealed, so that every era is open and the next
  // reveal is owed.
  Do({"set", "GHDAT_2", 72});
  Do({"set", "GHDAT_32", 2});
  Do({"set", kKaboomUnlocked, 1});
  Do({"set", "GHDAT_139", 0});  // the permanence note was seen
  Do({"set", "GHDAT_215", SavedDouble(5000)});
  // The later eras were played before, which keeps them open whatever their prior era's version.
  for (const char* era : {"E4-", "E2-", "E3-"}) {
    Do({"set", std::string("GHDAT_") + era + "215", SavedDouble(100)});
    Do({"set", std::string("GHDAT_") + era + "137", SavedDouble(600)});
  }
  Arrive();
  const std::string modernBalance = Text("Balance");

  // A reveal under way, the revealed poster popping in for the old one, and coins in the air as the journey starts.
  OpenReinvest();
  Tap("UnlockButton");
  Wait(0.1);
  Tap(kKaboomRow);
  Wait(0.1);
  Tap("PreviewDone");
  for (int i = 0; i < 5; ++i) Tap("MiningArea");
  TravelTo(kRooms[1]);
  EXPECT_EQ(Get("GHDAT_114"), 4);
  EXPECT_NE(Text("Balance"), modernBalance);
  EXPECT_FALSE(Drawn(kKaboom)) << "Modern's poster stays in Modern";

  TravelTo(kRooms[2]);
  EXPECT_EQ(Get("GHDAT_114"), 2);
  TravelTo(kRooms[3]);
  EXPECT_EQ(Get("GHDAT_114"), 3);
  TravelTo(kRooms[0]);
  EXPECT_EQ(Get("GHDAT_114"), 1);
  EXPECT_TRUE(Drawn(kKaboom)) << "the poster placed before the journey is back on Modern's wall";
  EXPECT_FALSE(Drawn("Poster0-Old-poster"));
  Quit();

  // Modern kept its version, its reinvests and the two items revealed; the taps' coins were paid in Modern.
  EXPECT_EQ(Get("GHDAT_2"), 72);
  EXPECT_EQ(Get("GHDAT_32"), 2);
  EXPECT_GT(SavedDoubleValue(Get("GHDAT_215")), 5000);
  int revealed = 0;
  for (int row = 0; row < 2000; ++row) {
    nlohmann::json flag = Try({"get", "GHDAT_DBU_" + std::to_string(row) + "-112"})["value"];
    if (flag == 1) ++revealed;
  }
  EXPECT_EQ(revealed, 2);
  // The other eras kept their own balances and never saw Modern's version or reinvests.
  for (const char* era : {"E4-", "E2-", "E3-"}) {
    EXPECT_NEAR(SavedDoubleValue(Get(std::string("GHDAT_") + era + "215")), 100, 1) << era;
    EXPECT_NE(Get(std::string("GHDAT_") + era + "32"), 2) << era;
  }
}

// Nothing in the game opens the old era map any more; opened by hand, its places still ask and travel.
TEST_F(Eras, TheOldEraMapAsksBeforeATravelAndHoldsTheCardEventsBackWhileOpen) {
  Arrive();
  {
    Game::Running running(*driver().game());
    MapSystem::Instance()->OpenMap();
  }
  Wait(100);
  EXPECT_TRUE(Shows("EraMapModern"));
  EXPECT_FALSE(Shows("CardIcon")) << "no card event while the map is open";

  {
    Game::Running running(*driver().game());
    TaskSystem::Instance()->_highestTaskCompleted = 1;
  }
  Tap("EraMapFantasy");
  Wait(1);
  EXPECT_EQ(Text("LabelContent"), "Please complete the tutorial tasks before attempting to Time Travel!");
  PassPopups();
  {
    Game::Running running(*driver().game());
    TaskSystem::Instance()->_highestTaskCompleted = 3;
  }
  Tap("EraMapModern");
  Wait(1);
  EXPECT_EQ(Text("LabelContent"), "You are already in this era!");
  PassPopups();
  EXPECT_EQ(Get("GHDAT_114"), nullptr) << "still in Modern";

  Tap("EraMapFantasy");  // the map knows no locks
  Wait(0.4);
  EXPECT_EQ(Text("TravelEra"), "Fantasy");
  EXPECT_FALSE(Shows("EraMapModern")) << "the map closes for the journey";
  {
    Game::Running running(*driver().game());
    EXPECT_FALSE(MapSystem::isMapOpen());
  }
  Wait(4);
  PassPopups();
  EXPECT_EQ(Get("GHDAT_114"), 4);
  bool offered = false;
  for (int i = 0; i < 60 && !offered; ++i) {
    Wait(0.5);
    offered = Shows("CardIcon");
  }
  EXPECT_TRUE(offered) << "with the map closed the card events come again";
}

TEST_F(Eras, AReinvestAtTwentyFiveGivesTwentyPercentAndClearsTheEraButKeepsGemsAndRewardsInTheRoom) {
  Do({"set", "GHDAT_2", 72});
  Do({"set", "GHDAT_32", 1});
  Do({"set", "GHDAT_215", SavedDouble(5000)});
  Do({"set", kKaboomUnlocked, 1});
  Arrive();
  const std::string gems = Text("VeriduviCount");

  // The revealed poster goes up in place of the old one.
  OpenReinvest();
  EXPECT_EQ(Text("ReinvestCount"), "REINVESTS: 1 (+20% Coin)");
  Tap(kKaboomRow);
  Wait(2.5);
  EXPECT_TRUE(Drawn(kKaboom));
  EXPECT_FALSE(Drawn("Poster0-Old-poster"));
  Tap("PreviewBack");
  Wait(1);

  Tap("ReinvestButton");
  Wait(0.5);
  Tap("REINVEST!");
  Wait(1);
  PassPopups();
  EXPECT_EQ(Text("ReinvestCount"), "REINVESTS: 2 (+40% Coin)");
  EXPECT_EQ(Get("GHDAT_32"), 2);
  EXPECT_EQ(Get("GHDAT_2"), 0) << "the software starts over";
  EXPECT_EQ(SavedDoubleValue(Get("GHDAT_215")), 0);
  EXPECT_EQ(Text("VeriduviCount"), gems);
  EXPECT_EQ(Get(kKaboomUnlocked), 1);
  ClosePhone();
  EXPECT_TRUE(Drawn(kKaboom)) << "the reward stays on the wall";
}

}  // namespace
}  // namespace gh::play
