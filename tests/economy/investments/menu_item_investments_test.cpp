/*
 * Checks the rows of the Investments list: their texts and tier bar, buying by click and by hold,
 * and the bundle offer that purchases set off. Tests that write a quantity or bonus directly call
 * UpdateItem or UpdateBonus to redraw the row. Tests that change the balance call Run instead, so
 * the row can poll it and recolour its price tag. That tag decides whether a press reaches the
 * controller, which makes its own check of the balance.
 */
#include "economy/investments/menu_item_investments.h"

#include <gtest/gtest.h>

#include "economy/investments/investment_tiers.h"
#include "engine/ui/sprite.h"
#include "investments_fixture.h"

namespace gh {
namespace {

TEST_F(InvestmentsTest, TheListHasOneRowPerInvestmentInTableOrderOwnedOrNot) {
  LaunchApp();
  ASSERT_EQ(app->menuItems.size(), 25u);
  for (int i = 0; i < 25; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Inv_Item %03d", i);
    EXPECT_EQ(Row(i).node().name(), name);
    EXPECT_EQ(Row(i).ie(), &Investment(i));
    EXPECT_TRUE(Row(i).node().shown_self());
  }
  // An unowned row: the name and an empty line, a grey icon, the first tier to reach, an empty bar.
  MenuItemInvestments& row = Row(0);
  EXPECT_EQ(Text(row.Name), "Lottery Tickets\n");
  EXPECT_EQ(Text(row.Qty), "0/1");
  EXPECT_EQ(row.FgFill->fill_amount, 0);
  EXPECT_EQ(Text(row.Price), "50 b");
  EXPECT_EQ(Text(row.Value), "+4 b/sec");
  EXPECT_LT(row.Icon->colour().a, 1);
}

TEST_F(InvestmentsTest, IncomeTextsApplyTheBonusRoundedToThreeDigits) {
  LaunchApp();
  struct Case {
    double bonus;
    const char *name, *value;
  } cases[] = {
      {1, "Lottery Tickets\n[sup][00FF00]12 b/sec", "+4 b/sec"},
      // 2.4 x 12 = 28.8 and 2.4 x 4 = 9.6: below 1000 the fraction is cut.
      {2.4, "Lottery Tickets\n[sup][00FF00]28 b/sec", "+9 b/sec"},
  };
  for (const Case& c : cases) {
    // Three units at 4 b/sec give the 12 in the name line, while Value shows what one further unit
    // adds.
    Investment(0).qty = 3;
    main->_lastBonusLogged = c.bonus;
    Row(0).UpdateItem();
    EXPECT_EQ(Text(Row(0).Name), c.name) << c.bonus;
    EXPECT_EQ(Text(Row(0).Value), c.value) << c.bonus;
    EXPECT_EQ(Row(0).Icon->colour(), kWhite);
  }
}

TEST_F(InvestmentsTest, TheBarCountsTowardsTheNextTierOfTheInvestmentAchievement) {
  LaunchApp();
  struct Case {
    int qty;
    const char* text;
    float fill;
  } cases[] = {{0, "0/1", 0}, {1, "1/5", 0}, {7, "7/10", 0.4f}, {49, "49/50", 24.f / 25}, {50, "50", 1}, {80, "80", 1}};
  // The fill is the share of the gap between the tier reached and the next. With 7 owned it is (7
  // - 5) / (10 - 5) = 0.4, and with 49 it is (49 - 25) / (50 - 25) = 24/25. From the last tier,
  // 50, the bar stays full and the text drops its target.
  for (const Case& c : cases) {
    Investment(0).qty = c.qty;
    Row(0).UpdateBonus();
    EXPECT_EQ(Text(Row(0).Qty), c.text) << c.qty;
    EXPECT_FLOAT_EQ(Row(0).FgFill->fill_amount, c.fill) << c.qty;
  }
}

// Keeps next above last even for an unknown level, so a fraction taken over their gap divides by 1
// and not by 0.
TEST(InvestmentTiers, ALevelWithoutAnAchievementCountsAsOneTierOfOne) {
  const InvestmentTiers none = InvestmentTiers::Of(GameEra::Modern, 99, 3);
  EXPECT_EQ(none.next, 1);
  EXPECT_EQ(none.last, 0);
  EXPECT_FALSE(none.atMax);
}

TEST_F(InvestmentsTest, AClickBuysOneUnitOnlyWhileThePriceTagShowsAffordable) {
  LaunchApp();
  Open();
  main->_currentBTC = 40;
  Run(0.2);
  EXPECT_EQ(Row(0).priceTagIcon->sprite_name(), "Button-Gray");
  Row(0).Clicked();
  EXPECT_EQ(Investment(0).qty, 0);
  EXPECT_TRUE(n->popups.empty()) << "a row that shows unaffordable stays silent";

  main->_currentBTC = 50;
  Run(0.2);
  EXPECT_EQ(Row(0).priceTagIcon->sprite_name(), "Button-Green");
  Node& coins = scene->root().AddChild("Coins");
  // Gives the burst a parent of its own, so that its children can be counted.
  main->_CoinLayer = &coins;
  Row(0).Clicked();
  EXPECT_EQ(Investment(0).qty, 1);
  EXPECT_EQ(Text(Row(0).Price), "64 b");
  EXPECT_EQ(Text(Row(0).Name), "Lottery Tickets\n[sup][00FF00]4 b/sec");
  EXPECT_EQ(Text(Row(0).Qty), "1/5");
  EXPECT_EQ(coins.children().size(), 1u) << "a burst of coins where the row was pressed";
  // Short again before the next poll: the controller refuses and explains.
  Row(0).Clicked();
  // The first purchase spent all 50, leaving 0 against a price of 64, while the tag was still
  // green.
  EXPECT_EQ(Investment(0).qty, 1);
  EXPECT_TRUE(n->Popped("[X]Not Enough"));
}

TEST_F(InvestmentsTest, HoldingARowBuysAfterSixTenthsOfASecondThenEveryTenthUntilReleaseOrDrag) {
  LaunchApp();
  Open();
  main->_currentBTC = 1e9;
  Run(0.2);
  MenuItemInvestments& row = Row(0);
  row.OnPress(true);
  Run(0.55);
  EXPECT_EQ(Investment(0).qty, 0);
  Run(0.1);
  EXPECT_EQ(Investment(0).qty, 1);
  // By now the row has been held for 0.95 s, with purchases at 0.6, 0.7, 0.8 and 0.9 s.
  Run(0.3);
  EXPECT_EQ(Investment(0).qty, 4);
  row.OnPress(false);
  Run(1);
  EXPECT_EQ(Investment(0).qty, 4);

  // A new press waits the full 0.6 s again; nothing carries over from the earlier hold.
  row.OnPress(true);
  Run(0.85);  // at 0.6, 0.7 and 0.8 s
  EXPECT_EQ(Investment(0).qty, 7);
  row.OnDragStart();
  Run(1);
  EXPECT_EQ(Investment(0).qty, 7);

  main->_currentBTC = 0;
  // Lets the tag turn grey before the press, since the row goes by its last poll.
  Run(0.2);
  row.OnPress(true);
  Run(1);
  EXPECT_EQ(Investment(0).qty, 7) << "an unaffordable row buys nothing while held";
}

TEST_F(InvestmentsTest, FromAThousandUnitsThePriceReadsMaxAndAClickStillBuys) {
  LaunchApp();
  Open();
  Investment(0).qty = 1000;
  Row(0).UpdateItem();
  EXPECT_EQ(Text(Row(0).Price), "MAX");
  // Only the label reads MAX; the entry still has a numeric price, and the balance matches it
  // exactly.
  main->_currentBTC = Investment(0).price;
  Run(0.2);
  Row(0).Clicked();
  EXPECT_EQ(Investment(0).qty, 1001);
}

TEST_F(InvestmentsTest, TheWelcomeBundleIsOfferedFromTheSecondUnitOrTheNextInvestments) {
  struct Case {
    int row, units;
    bool offered;
  } cases[] = {{0, 1, false}, {0, 2, true}, {1, 1, true}, {2, 1, true}, {3, 1, false}};
  for (const Case& c : cases) {
    // Each case needs a new launch, because the count below reads the notes of the current n and
    // earlier offers would add to it.
    LaunchApp();
    Open();
    main->_currentBTC = 1e12;
    Run(0.2);
    for (int i = 0; i < c.units; ++i) Row(c.row).Clicked();
    EXPECT_EQ(n->Count(n->notes, "WelcomeBundleManager.ActivateBundle") > 0, c.offered) << c.row << " " << c.units;
  }
}

}  // namespace
}  // namespace gh
