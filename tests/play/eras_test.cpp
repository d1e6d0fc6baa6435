// Travelling through all four eras as a player does, with coins on their way, a reward reveal under way and the room
// coming back in each era, and every era keeping its own balance, version and reinvests.
#include <cstring>

#include "platform/base64.h"
#include "play_fixture.h"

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

class Eras : public Play {
 protected:
  void Arrive() {
    Do({"set", "GHDAT_6", 0});
    Do({"set", "GHDAT_27", 3});
    Launch();
    Wait(0.5);
    if (Shows("ConsentAccept")) Tap("ConsentAccept");
    Wait(1);
    if (Shows("Disclaimer")) Tap("Disclaimer");
    Wait(1);
    PassPopups();
  }
  // Home from an app inside the folder: back to the folder, then to the home screen, then the phone goes.
  void ClosePhone() {
    for (int i = 0; i < 4 && Shows("PhoneHome"); ++i) {
      Tap("PhoneHome");
      Wait(0.25);
    }
  }
  void TravelTo(const std::string& era) {
    Tap("BarTimeTravel");
    Wait(0.3);
    Tap("Land" + era);
    Wait(0.4);
    EXPECT_EQ(Text("TravelEra"), era) << "the overlay names where the journey goes";
    Wait(4);
    PassPopups();
  }
};

// Era keys: "GHDAT_" + era + key, as the save store writes them (Modern has no era part).
TEST_F(Eras, ARoundTripThroughAllFourErasKeepsEachErasOwnState) {
  // Modern at 25.0 with one reinvest behind it, so that every era is open and a reveal is owed.
  Do({"set", "GHDAT_2", 72});
  Do({"set", "GHDAT_32", 1});
  Do({"set", "GHDAT_139", 0});  // the permanence note was seen
  Do({"set", "GHDAT_215", SavedDouble(5000)});
  // The later eras were played before, which keeps them open whatever their prior era's version.
  for (const char* era : {"E4-", "E2-", "E3-"}) {
    Do({"set", std::string("GHDAT_") + era + "215", SavedDouble(100)});
    Do({"set", std::string("GHDAT_") + era + "137", SavedDouble(600)});
  }
  Arrive();
  const std::string modernBalance = Text("Balance");

  // A reveal under way and coins in the air as the journey starts.
  Tap("BarTimeTravel");
  Wait(1.5);
  Tap("OpenReinvest");
  Wait(1.5);
  PassPopups();
  Tap("UnlockButton");
  Wait(0.1);
  ClosePhone();
  for (int i = 0; i < 5; ++i) Tap("MiningArea");
  TravelTo("Fantasy");
  EXPECT_EQ(Get("GHDAT_114"), 4);
  EXPECT_NE(Text("Balance"), modernBalance);

  TravelTo("Prehistoric");
  EXPECT_EQ(Get("GHDAT_114"), 2);
  TravelTo("Futuretopia");
  EXPECT_EQ(Get("GHDAT_114"), 3);
  TravelTo("Modern");
  EXPECT_EQ(Get("GHDAT_114"), 1);
  Quit();

  // Modern kept its version, its reinvest and the one item revealed; the taps' coins were paid in Modern.
  EXPECT_EQ(Get("GHDAT_2"), 72);
  EXPECT_EQ(Get("GHDAT_32"), 1);
  EXPECT_GT(SavedDoubleValue(Get("GHDAT_215")), 5000);
  int revealed = 0;
  for (int row = 0; row < 2000; ++row) {
    nlohmann::json flag = Try({"get", "GHDAT_DBU_" + std::to_string(row) + "-112"})["value"];
    if (flag == 1) ++revealed;
  }
  EXPECT_EQ(revealed, 1);
  // The other eras kept their own balances and never saw Modern's version or reinvest.
  for (const char* era : {"E4-", "E2-", "E3-"}) {
    EXPECT_NEAR(SavedDoubleValue(Get(std::string("GHDAT_") + era + "215")), 100, 1) << era;
    EXPECT_NE(Get(std::string("GHDAT_") + era + "32"), 1) << era;
  }
}

}  // namespace
}  // namespace gh::play
