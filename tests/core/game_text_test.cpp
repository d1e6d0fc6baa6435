/*
 * Checks how GameText prepares dialogue lines, stacks the icons of a column and decides between a
 * prompt and a direct purchase. The column tests run in a bound scene that is started before the
 * test body; icon moves are animated, so positions are read after Settle. Game state and purchases
 * pass through events that the tests subscribe to.
 */
#include "core/game_text.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace gh {
namespace {

TEST(ProcessGameText, PutsTheNameInAndRewritesWholeWordsForAFemaleCharacter) {
  struct Case {
    const char* line;
    bool female;
    const char* expected;
  };
  // A line that opens with %% loses its percent signs and keeps its words, so "He said" stays even
  // for a female character. Matching minds case and word limits: "HE" and the "man" in "chairman"
  // are left alone while "sir" becomes "ma'am".
  for (Case c : {
           Case{"%name% found it", true, "Ann found it"},
           Case{"%%He said", true, "He said"},
           Case{"%%%x", true, "x"},
           Case{"He gave him his hat", true, "She gave her her hat"},
           Case{"The chairman is HE, sir", true, "The chairman is HE, ma'am"},
           Case{"He gave him his hat", false, "He gave him his hat"},
           Case{"Thanks, %name%!", false, "Thanks, Ann!"},
       })
    EXPECT_EQ(ProcessGameText(c.line, "Ann", c.female), c.expected) << c.line;
  EXPECT_EQ(ProcessGameText("%name% waves", "Guy", true), "Girl waves") << "the name is put in before the rewriting";
}

struct ColumnFixture : ::testing::Test {
  Scene scene;
  Scene::Bind bind{scene};
  GameText& text = scene.root().AddChild("Services").Add<GameText>();
  Node& column = scene.root().AddChild("Column");
  ColumnFixture() { scene.StartUp(); }
  Node& Icon(const char* name) { return column.AddChild(name); }
  void Settle() {
    // Sixty frames make one second, enough for the column's moves to end.
    for (int i = 0; i < 60; ++i) scene.Frame(1.f / 60);
  }
};

TEST_F(ColumnFixture, NewIconsGoOnTopUnlessAnOfflineIconIsThereAndTheColumnClosesUp) {
  Node& email = Icon("Email");
  auto emailSlot = text.IconSlotFindOpen(GameText::IconSlotType::email, email);
  EXPECT_EQ(emailSlot->yPos, 175);
  Node& card = Icon("Card");
  auto cardSlot = text.IconSlotFindOpen(GameText::IconSlotType::cards, card);
  Settle();
  // The card takes the top place at 175 and pushes the email down by 150, to 25.
  EXPECT_EQ(cardSlot->yPos, 175);
  EXPECT_EQ(email.position(), (Vec2{-175, 25})) << "moved down";
  text.IconSlotDone(cardSlot);
  Settle();
  EXPECT_EQ(email.position(), (Vec2{-175, 175}));
  text.IconSlotDone(cardSlot);  // not in the column: nothing changes
  EXPECT_EQ(text._iconSlots.size(), 1u);

  text.IconSlotDone(emailSlot);
  // The offline icon keeps the top place, so the next one goes below it.
  text.IconSlotFindOpen(GameText::IconSlotType::offline, Icon("Offline"));
  auto below = text.IconSlotFindOpen(GameText::IconSlotType::email, Icon("Email2"));
  EXPECT_EQ(below->yPos, 25);
}

TEST_F(ColumnFixture, UpsellsStayAwayWhenOwnedAndTheBestDealBuysDirectlyWithoutPrices) {
  PlayScreenState owned;
  owned.ownsHbDoubler = owned.ownsCoinDoubler = owned.ownsCoinDoubler2 = true;
  // The handler fills the state it is handed by reference; this is how GameText learns what is
  // owned.
  text.AskState.Subscribe(column, [&](PlayScreenState& s) { s = owned; });
  int prompts = 0;
  std::vector<std::string> bought;
  text.OnPrompt.Subscribe(column, [&](const PromptRequest&) { ++prompts; });
  text.OnBuy.Subscribe(column, [&](const std::string& sku, const std::string&) { bought.push_back(sku); });
  text.UpsellVeriduviDoublerPrompt();
  text.UpsellCoinDoublerPrompt();
  EXPECT_EQ(prompts, 0);
  text.VeriduviUpsellPrompt("Exchange");
  EXPECT_EQ(prompts, 0);
  // One purchase request goes out although no prompt was raised.
  EXPECT_EQ(bought, std::vector<std::string>{"Sku_Hb50"});
}

TEST(GameText, TheSecondaryAtlasIsTheDefaultOne) {
  EXPECT_EQ(GameText::GetUIAtlas(SpriteAtlasID::secondary), GameText::GetUIAtlas(SpriteAtlasID::main));
  EXPECT_NE(GameText::GetUIAtlas(SpriteAtlasID::backdrop), GameText::GetUIAtlas(SpriteAtlasID::main));
}

}  // namespace
}  // namespace gh
