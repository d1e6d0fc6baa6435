#include "economy/investments/badge_selector_investments.h"

#include <gtest/gtest.h>

#include "investments_fixture.h"

namespace gh {
namespace {

TEST_F(InvestmentsTest, ANewGameThatOpensTheAppFirstIsNextBadgedForTheThirdInvestment) {
  LaunchApp();
  n->tutorialDone = false;
  main->_currentBTC = 1e12;
  Open();
  Run(0.1);
  Close();
  EXPECT_EQ(badge->latestInvestment, 1);
  EXPECT_TRUE(badge->hasBeenSeen);
  Run(2);
  EXPECT_FALSE(BadgeShown()) << "not before the tutorial is done";

  n->tutorialDone = true;
  Run(1);
  EXPECT_TRUE(BadgeShown());
  EXPECT_FALSE(badge->hasBeenSeen);
  badge->updateTimer = 0;  // between two tests of the badge
  Open();
  Run(1.0 / 60);
  Close();
  EXPECT_FALSE(BadgeShown());
  EXPECT_EQ(badge->latestInvestment, 2);
  EXPECT_EQ(MySettings::Load(SaveKeys::appLatestInvestment, -1), 2);
  EXPECT_TRUE(MySettings::Load(SaveKeys::appSeenInvestment, false));
}

TEST_F(InvestmentsTest, TheBadgeLightsForTheFirstAffordableRowFromTheStartAndLaterOnlyForTheNextRow) {
  struct Case {
    int position;
    std::vector<int> owned;
    double balance;
    bool lit;
  } cases[] = {
      {0, {}, 49, false},      {0, {}, 50, true},
      {0, {1}, 50, false},      // owning the second row moves the position past the first
      {4, {}, 1e12, true},      // row 5 is unowned and affordable
      {4, {5}, 1e12, true},     // owning row 5 moves the position there, and row 6 is next
      {4, {0}, 1e12, true},     // rows below the position do not matter
      {24, {24}, 1e12, false},  // the last row owned
      {-3, {}, 50, true},       // a damaged position counts as the start
  };
  for (const Case& c : cases) {
    MySettings::Save(SaveKeys::appLatestInvestment, c.position);
    MySettings::Save(SaveKeys::appSeenInvestment, true);
    LaunchApp();
    for (int i : c.owned) Investment(i).qty = 1;
    main->_currentBTC = c.balance;
    Run(1.2);
    EXPECT_EQ(BadgeShown(), c.lit) << c.position << " " << c.balance;
  }
  // With position 4 the badge waits for row 5 alone: an affordable row 6 is not enough.
  MySettings::Save(SaveKeys::appLatestInvestment, 4);
  LaunchApp();
  main->_currentBTC = Investment(5).price;
  Investment(5).price = 1e15;
  Run(1.2);
  EXPECT_FALSE(BadgeShown());
}

TEST_F(InvestmentsTest, AResetStartsTheBadgeOverAndEachEraKeepsItsOwnPlace) {
  MySettings::Save(SaveKeys::appLatestInvestment, 6);
  store.currentEra = GameEra::Fantasy;
  MySettings::Save(SaveKeys::appLatestInvestment, 9);
  MySettings::Save(SaveKeys::appSeenInvestment, true);
  store.currentEra = GameEra::Modern;
  LaunchApp();
  EXPECT_EQ(badge->latestInvestment, 6);
  EXPECT_FALSE(badge->hasBeenSeen);
  badge->OnReset();
  EXPECT_EQ(badge->latestInvestment, 0);
  EXPECT_EQ(MySettings::Load(SaveKeys::appLatestInvestment, -1), 0);
  MySettings::Save(SaveKeys::EraCurrent, int(GameEra::Fantasy));
  LaunchApp();
  EXPECT_EQ(badge->latestInvestment, 9);
  EXPECT_TRUE(badge->hasBeenSeen);
}

}  // namespace
}  // namespace gh
