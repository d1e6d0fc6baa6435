/*
 * Builds the InvestmentsV2 screen into the launched scene and follows one purchase from a row's
 * button to the controller's quantity, the row's labels and the header.
 */
#include "economy/investments/investments_v2.h"

#include <gtest/gtest.h>

#include "economy/investments/investment_item_v2.h"
#include "engine/ui/button.h"
#include "investments_fixture.h"

namespace gh {
namespace {

TEST_F(InvestmentsTest, TheSimplerScreenListsTheEraAndBuysWhileThePriceIsAffordableAlsoPastAThousand) {
  LaunchApp();
  InvestmentsV2& v2 = BuildInvestmentsV2Screen(scene->root());
  Run(0.1);
  ASSERT_EQ(v2.m_lItems.size(), 25u);
  EXPECT_EQ(v2.m_lItems[0]->node().name(), "Inv_Item Lottery Tickets");
  EXPECT_EQ(v2.m_lItems[1]->node().name(), "Inv_Item Comic Books");
  InvestmentItemV2& item = *v2.m_lItems[0];
  EXPECT_EQ(Text(item.TextDetails), "");
  EXPECT_EQ(Text(item.TextButtonAction), "Invest\n<size=34>+4 b/s</size>");
  EXPECT_EQ(Text(v2.TextHeader), "Investments: 0 b/sec");

  main->_currentBTC = 10;
  // The button's enabled state follows the balance only as time runs, so each change of balance is
  // followed by a Run before the check.
  Run(0.6);
  EXPECT_FALSE(item.ButtonInvest->enabled());
  // At 1000 units the row stops showing a price, yet exactly that price still buys unit 1001.
  Investment(0).qty = 1000;
  main->_currentBTC = Investment(0).price;
  Run(0.6);
  EXPECT_TRUE(item.ButtonInvest->enabled());
  item.ButtonInvest->Click();
  EXPECT_EQ(Investment(0).qty, 1001);
  EXPECT_EQ(Text(item.TextPrice), "MAX");
  EXPECT_EQ(Text(item.TextDetails).substr(0, 13), "Owned: 1001\n\n");
  EXPECT_EQ(Text(v2.TextHeader).substr(0, 13), "Investments: ");
  EXPECT_NE(Text(v2.TextHeader), "Investments: 0 b/sec") << "the header follows the income";
}

}  // namespace
}  // namespace gh
