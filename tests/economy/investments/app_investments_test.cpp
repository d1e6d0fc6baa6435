/*
 * Drives the Investments page on a launched scene: the list's scroll offset, the full view that
 * slides over the list, and the purchases and offers made from it. Every test calls LaunchApp
 * before touching the app, because that call builds a new scene and reassigns page, app, badge,
 * main and n. Open and Close only switch the page, while Run advances the time that slides and
 * delayed work need. Results are read from the widgets, from MySettings and from the notes and
 * popups that n records.
 */
#include "economy/investments/app_investments.h"

#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "investments_fixture.h"

namespace gh {
namespace {

TEST_F(InvestmentsTest, TheFirstOpeningRestoresTheSavedScrollWithinTheRowsAndLaterOpeningsKeepTheirPlace) {
  struct Case {
    float saved;
    float expected;  // in rows of 116 units
  } cases[] = {{348, 3}, {-50, 0}, {1e6, 24}};
  // 348 is 3 x 116, a place inside the list, and -50 is raised to 0. 1e6 is cut to the last of the
  // 25 rows, 24 x 116 = 2784, or to MaxOffset where that is smaller, hence the std::min below.
  for (const Case& c : cases) {
    MySettings::Save(SaveKeys::investLastScrollY, c.saved);
    LaunchApp();
    Open();
    Run(0.5);
    ScrollView& view = *app->uiScrollView;
    EXPECT_FLOAT_EQ(view.offset(), std::min(c.expected * 116, view.MaxOffset())) << c.saved;
  }
  ScrollView& view = *app->uiScrollView;
  view.SetOffset(200);
  Close();
  EXPECT_FLOAT_EQ(MySettings::Load(SaveKeys::investLastScrollY, 0.f), 200);
  // Moved while the page is closed, so the saved 200 and the view's 50 differ. A second restore on
  // opening would show up as 200.
  view.SetOffset(50);
  Open();
  Run(0.5);
  EXPECT_FLOAT_EQ(view.offset(), 50) << "the saved place is applied once per era";
  // n dates from the last LaunchApp, so this count covers two openings and one closing.
  EXPECT_EQ(n->Count(n->notes, "AppNotifications.LocalNotification_ScheduleAll"), 1);
}

TEST_F(InvestmentsTest, ARebuildAfterAResetShowsTheEntriesAgainAndRestoresTheScrollOnceMore) {
  LaunchApp();
  Open();
  main->_currentBTC = 1e6;
  Run(0.5);
  Row(1).Clicked();
  app->uiScrollView->SetOffset(300);
  // A value other than 0, so that the check after the reset proves the badge was started over.
  badge->latestInvestment = 3;
  main->ResetGame(false);
  // What the controller tells its neighbours reaches the app and the badge as in the game.
  for (const std::string& what : n->notes) InvestmentsHear(what, "");
  EXPECT_EQ(badge->latestInvestment, 0);
  Run(0.1);
  ASSERT_EQ(app->menuItems.size(), 25u);
  EXPECT_EQ(page->FindDeep("Inv_Item 001")->Get<MenuItemInvestments>(), &Row(1));
  EXPECT_EQ(Text(Row(1).Name), "Comic Books\n");
  EXPECT_FLOAT_EQ(app->uiScrollView->offset(), 0);
  // The page stayed open across the reset and the flag is still clear. Only the closing and
  // opening below bring the next restore.
  EXPECT_FALSE(app->_haveScrolledToSaved);
  Close();
  Open();
  Run(0.5);
  EXPECT_TRUE(app->_haveScrolledToSaved);
}

TEST_F(InvestmentsTest, TheBackKeyClosesAVisibleFullViewAndOtherwiseFallsThrough) {
  LaunchApp();
  Open();
  Run(0.5);
  EXPECT_FALSE(AppInvestments::OnDeviceBackButtonPressed());
  app->FullView_Show(Investment(2));
  Run(0.6);
  EXPECT_TRUE(app->FullView->shown_self());
  EXPECT_FLOAT_EQ(app->FullViewBG->node().position().x, 0);
  EXPECT_TRUE(AppInvestments::OnDeviceBackButtonPressed());
  // The flag drops at once, but the node stays shown until the slide ends, so the two are checked
  // 0.6 s apart.
  EXPECT_FALSE(app->isFullViewVisible);
  Run(0.6);
  EXPECT_FALSE(app->FullView->shown_self()) << "hidden once it has slid out";
  EXPECT_FALSE(AppInvestments::OnDeviceBackButtonPressed());
  // A closed app takes no back key, full view or not.
  app->FullView_Show(Investment(2));
  Close();
  EXPECT_FALSE(AppInvestments::OnDeviceBackButtonPressed());
  // Opened again, the app shows its list: the full view it left open is gone, and so is its claim on the key.
  Open();
  EXPECT_FALSE(app->FullView->shown_self());
  EXPECT_FALSE(AppInvestments::OnDeviceBackButtonPressed());
}

TEST_F(InvestmentsTest, TheFullViewUpgradesTheShownInvestmentsOfflineLevelForDeraravuv) {
  LaunchApp();
  Open();
  main->_currentVeriduvi = 100;
  app->FullView_Show(Investment(0));
  app->Click_FullView_Upgrade();
  EXPECT_EQ(Investment(0).offlineLevel, 1);
  // The cost is read after the click, so this also relies on the upgrade leaving upgradeCost
  // unchanged.
  EXPECT_EQ(main->_currentVeriduvi, 100 - Investment(0).upgradeCost);
}

TEST_F(InvestmentsTest, TheFullViewBuysItsInvestmentAndOffersOfflinePermanentForTheEra) {
  LaunchApp();
  Open();
  main->_currentBTC = 1000;
  app->FullView_Show(Investment(1));
  Run(0.6);
  app->Click_FullView_Buy();
  EXPECT_EQ(Investment(1).qty, 0) << "5 Kb is out of reach";
  n->popups.clear();  // the controller's upsell for the shortfall
  app->FullView_Show(Investment(0));
  app->Click_FullView_Buy();
  EXPECT_EQ(Investment(0).qty, 1);
  EXPECT_EQ(Text(Row(0).Price), "64 b") << "the list's row follows";

  app->Click_FullView_MakePerm();
  ASSERT_EQ(n->popups.size(), 1u);
  const PopupRequest& offer = n->popups[0];
  EXPECT_EQ(offer.title, "BUY OFFLINE PERMANENT");
  EXPECT_EQ(offer.text, "Would you like to make Offline investment levels never reset in Modern era for ?");
  EXPECT_EQ(offer.button3, "SURE!");
  offer.callback(1, "");
  EXPECT_TRUE(app->isFullViewVisible) << "NAH leaves it open";
  EXPECT_EQ(n->Count(n->notes, "Store.Buy"), 0);
  // Button 3 is the one labelled SURE!, which closes the view and sends the single Store.Buy note.
  offer.callback(3, "");
  EXPECT_FALSE(app->isFullViewVisible);
  EXPECT_EQ(n->Count(n->notes, "Store.Buy"), 1);
}

}  // namespace
}  // namespace gh
