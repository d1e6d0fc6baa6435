// Buying investments in the phone's Investments app as a player does, and what they earn while the game is closed.
#include <cstdlib>
#include <cstring>

#include "core/panel_main.h"
#include "data/game_db.h"
#include "economy/investments/app_investments.h"
#include "platform/base64.h"
#include "play_fixture.h"
#include "scene/game.h"

namespace gh::play {
namespace {

class Investing : public Play {
 protected:
  // A returning player past the consent panel (the first time) and the disclaimer.
  void Arrive() {
    Do({"set", "GHDAT_27", 3});  // past the tutorial, which holds the bottom bar
    LaunchPastConsentIfAsked();
  }
  std::string Label(const std::string& name) {
    const nlohmann::json screen = Look();
    for (const auto& label : screen["labels"])
      if (label["name"] == name) return label["text"];
    return "";
  }
  bool ShowsText(const std::string& text) {
    const nlohmann::json screen = Look();
    for (const auto& label : screen["labels"])
      if (label["text"].get<std::string>().find(text) != std::string::npos) return true;
    return false;
  }
  // Taps a row and lets the affordability poll see the new balance before the next tap.
  void Buy(const std::string& row, int units) {
    for (int i = 0; i < units; ++i) {
      Tap(row);
      Wait(0.3);
    }
  }
};

std::string SavedDouble(double value) {
  uint8_t bytes[8];
  std::memcpy(bytes, &value, 8);
  return Base64Encode(bytes);
}

double SavedDoubleValue(const nlohmann::json& text) {
  auto bytes = Base64Decode(text.get<std::string>());
  double value = 0;
  if (bytes && bytes->size() >= 8) std::memcpy(&value, bytes->data(), 8);
  return value;
}

TEST_F(Investing, TheFirstLotteryTicketIsBoughtWithMinedCoins) {
  Do({"set", "GHDAT_6", 0});
  Do({"set", "GHDAT_2", 3});  // version 2.0: 9 coins a tap
  Arrive();
  for (int i = 0; i < 6; ++i) {
    Tap("MiningArea");
    Wait(0.3);
  }
  Wait(1.5);
  Tap("BarInvestments");
  Wait(1);
  ASSERT_TRUE(Shows("Inv_Item 000"));
  EXPECT_EQ(Label("Price"), "50 b");
  Buy("Inv_Item 000", 1);
  EXPECT_EQ(Label("Name"), "Lottery Tickets\n4 b/sec");
  EXPECT_EQ(Label("Qty"), "1/5");
  EXPECT_EQ(Label("Price"), "64 b");
  Buy("Inv_Item 000", 1);  // 4 coins left and 64 asked: nothing happens
  EXPECT_EQ(Label("Qty"), "1/5");
  EXPECT_FALSE(Shows("PopupButton2")) << "a row that shows unaffordable stays silent";
  Tap("PhoneHome");
  Wait(1);
  EXPECT_EQ(Label("Income"), "4 b / second");
  Wait(2);
  EXPECT_TRUE(ShowsText("Lotto time!")) << "the character's word on the first ticket, once the phone is down";
  Quit();
  EXPECT_EQ(Get("GHDAT_DBI_1-108"), 1);
}

TEST_F(Investing, HoldingARowKeepsBuyingUntilTheListIsDragged) {
  Do({"set", "GHDAT_6", 0});
  Do({"set", "GHDAT_215", SavedDouble(1e6)});
  Arrive();
  Tap("BarInvestments");
  Wait(1);
  Do({"press", "Inv_Item 000", 0});
  Wait(0.95);  // units at 0.6, 0.7, 0.8 and 0.9 s
  EXPECT_EQ(Label("Qty"), "4/5");
  // Dragging scrolls the list and ends the hold: one more unit at most, before the list took the press.
  Do({"move", nlohmann::json::array({0, 260}), 0});
  Do({"move", nlohmann::json::array({0, 360}), 0});
  Wait(1);
  Do({"release", 0});
  EXPECT_FALSE(Shows("Inv_Item 000")) << "scrolled out of view";
  Quit();
  EXPECT_LE(Get("GHDAT_DBI_1-108").get<int>(), 5);
}

TEST_F(Investing, ThreeLotteryTicketsAndTwoComicBooksEarn108KbInAnHourAway) {
  Do({"set", "GHDAT_6", 0});
  Do({"set", "GHDAT_215", SavedDouble(50 + 64 + 82 + 5000 + 6500)});
  Arrive();
  Tap("BarInvestments");
  Wait(1);
  Buy("Inv_Item 000", 3);
  Buy("Inv_Item 001", 2);
  Tap("PhoneHome");
  Wait(1);
  EXPECT_EQ(Label("Income"), "60 b / second");
  Quit();
  Wait(3600);
  Arrive();
  if (Shows("OfflineCollect")) {
    Wait(1.5);  // the amount counts up first
    EXPECT_TRUE(ShowsText("108 Kb"));
    return;
  }
  // With no popup to offer them, the earnings wait in the saved balance beside the few coins left after buying.
  Quit();
  const double saved = SavedDoubleValue(Get("GHDAT_215"));
  EXPECT_GE(saved, 108000);
  EXPECT_LT(saved, 108000 + 60 * 10);
}

// Nothing in the game opens the detail panel; a scene that holds it opens it for an investment, as here.
TEST_F(Investing, TheDetailPanelSlidesInBuysTheInvestmentItShowsAndTheBackKeyTakesItAway) {
  Do({"set", "GHDAT_6", 0});
  Do({"set", "GHDAT_215", SavedDouble(1000)});
  Arrive();
  Tap("BarInvestments");
  Wait(1);
  {
    Game::Running running(*driver().game());
    PanelMain& main = *PanelMain::Instance();
    AppInvestments::Instance()->FullView_Show(main.gameDB()._dbInvestments.at(0));
  }
  Wait(1);
  ASSERT_TRUE(Shows("FullViewBuy"));
  EXPECT_EQ(Text("FullViewTitle"), "LOTTERY TICKETS") << "the panel is headed by its investment";
  if (const char* folder = std::getenv("GLIMMERHOARD_SHOTS"))
    Do({"shot", std::string(folder) + "/investments-full-view.png"});
  Tap("FullViewBuy");
  Wait(0.3);
  Tap("FullViewBuy");
  Wait(0.3);
  // A tap on the panel's blank paper reaches no row under it.
  Tap("FullViewAbout");
  Wait(0.3);
  Do({"back"});
  Wait(1);
  EXPECT_FALSE(Shows("FullViewBuy"));
  EXPECT_TRUE(Shows("Inv_Item 000")) << "the back key closes the panel, not the app";
  EXPECT_EQ(Label("Qty"), "2/5");
}

}  // namespace
}  // namespace gh::play
