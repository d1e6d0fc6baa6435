// The multiplier, income and tap value; purchases and the reset; buffs; what a launch loads.
#include <gmock/gmock.h>

#include "controller_fixture.h"

namespace gh {
namespace {

using ::testing::HasSubstr;

// The reinvests are already in the 3.2 that the first doubler gives; setting the second as well
// brings exactly twice that, 6.4, with both flags on.
TEST_F(ControllerTest, TheMultiplierAddsReinvestsAndTheStrongerDoublerOnly) {
  PanelMain& pm = Launch();
  EXPECT_EQ(pm.GetBonusModifier(false), 1);
  pm._StatReinvests = 3;
  pm._IAPCoinDoubler = true;
  EXPECT_DOUBLE_EQ(pm.GetBonusModifier(false), 3.2);
  pm._IAPCoinDoubler2 = true;
  EXPECT_DOUBLE_EQ(pm.GetBonusModifier(false), 6.4);
}

TEST_F(ControllerTest, IncomeAccruesEveryFrameAndTheCapHoldsOnceASecond) {
  PanelMain& pm = Launch();
  Investment().qty = 2;
  Investment().value = 3;
  // The quantity and value were written straight into the entry, so the income has to be worked
  // out again: 2 * 3 = 6 a second, or 60 in the ten seconds below.
  pm.CalculatePassiveBTC();
  Run(10);
  EXPECT_NEAR(pm._currentBTC, 60, 0.5);
  pm._currentBTC = 1e29;
  // A little over one second, so that the check made once a second falls inside the run whatever
  // its phase. Until then the balance may stand above the cap.
  Run(1.1);
  EXPECT_EQ(pm._currentBTC, 9.9999e28);
  pm.BuffStartPassive(60, 0, false);  // a market crash stops income, not the base
  EXPECT_EQ(pm._biPassiveBTCAdjusted, 0);
  EXPECT_EQ(pm._biPassiveBTCBase, 6);
}

// Each case gives the quantity held before the purchase. The growth depends on it: from 1000 the
// price rises by 9% with 17 held and by 8% with 18. Prices are compared exactly, because a rounded
// price has to match to the last digit.
TEST_F(ControllerTest, PricesGrowInSinglePrecisionAndRoundToThreeDigits) {
  struct Case {
    int qty;
    double price, expected;
  };
  for (const Case& c : {Case{0, 515, 669}, Case{17, 1000, 1090}, Case{18, 1000, 1080}, Case{0, 512.4, 667}}) {
    InvestmentEntry ie;
    ie.qty = c.qty;
    ie.price = c.price;
    PanelMain::Inv_BuyMath(ie);
    EXPECT_EQ(ie.qty, c.qty + 1);
    EXPECT_EQ(ie.price, c.expected) << c.price;
  }
}

TEST_F(ControllerTest, OnlyResetsFromVersionTwentyFiveCountAsReinvests) {
  PanelMain& pm = Launch();
  // Two resets on one controller, just below the limit and exactly on it. The version is set again
  // in each pass because a reset puts the software back to id 0. Both count as resets, but only
  // the one at 25.0 as a reinvest, hence 2 and 1 below.
  for (float version : {24.9f, 25.0f}) {
    pm._softwareVersion.Version = version;
    Investment().qty = 4;
    Investment().offlineLevel = 3;
    pm.ResetGame(true);
    EXPECT_EQ(Investment().qty, 0);
    EXPECT_EQ(Investment().offlineLevel, 0);
  }
  EXPECT_EQ(pm._StatResets, 2);
  EXPECT_EQ(pm._StatReinvests, 1);
  EXPECT_EQ(MySettings::Load(SaveKeys::statResetsWithBonus, 0), 1);
  EXPECT_THAT(n->popups.back().text, HasSubstr("You have Reinvested!"));
  EXPECT_EQ(pm._softwareVersion.id, 0);
}

TEST_F(ControllerTest, TheOfflineRefundCountsLevelsAboveFiveDearer) {
  PanelMain& pm = Launch();
  Investment().offlineLevel = 7;
  Investment().upgradeCost = 4;
  pm._IAPPermOffline1 = pm._IAPPermOffline3 = true;
  pm.ReimbursePermOfflineIAP();
  // An assertion that stops the test, since the next lines index the first popup.
  ASSERT_EQ(n->popups.size(), 1u);
  EXPECT_THAT(n->popups[0].text, HasSubstr("you get 234 Deraravuv back"));
  n->popups[0].callback(4, "");  // closing it pays too
  EXPECT_EQ(pm.PendingVeriduvi(), 234);
  // The refund is given once: asking again opens no second popup.
  pm.ReimbursePermOfflineIAP();
  EXPECT_EQ(n->popups.size(), 1u);
}

TEST_F(ControllerTest, AnInvestmentBuffExtendsAtTheSameMultiplierAndKeepsTheStronger) {
  PanelMain& pm = Launch();
  Run(0.1);  // past the start sequence's resume of saved buffs
  pm.BuffStartPassive(300, 18, false);
  Run(200);
  // At the same multiplier the new time is added to what is left: 300 - 200 + 300 = 400 seconds.
  pm.BuffStartPassive(300, 18, false);
  EXPECT_NEAR(pm._timeBuffPassiveFinished - pm.Now(), 400, 0.1);
  EXPECT_TRUE(n->Popped("EXTENDED TIME"));
  // A weaker buff neither lowers the multiplier nor adds its time: 18 stays and the end moves to
  // 300 seconds from now, not 700. It still plays the fanfare, which makes three with the two
  // starts before it.
  pm.BuffStartPassive(300, 12, false);
  EXPECT_EQ(pm._iPassiveBuffMod, 18);
  EXPECT_NEAR(pm._timeBuffPassiveFinished - pm.Now(), 300, 0.1);
  EXPECT_EQ(MySettings::Load(SaveKeys::passiveBuffMod, 0), 18);
  EXPECT_EQ(n->Count(n->sounds, "fanfare1_alt"), 3);

  Run(301);
  EXPECT_EQ(pm._currentPassiveBuff, BuffPassiveType::none);
  // The end of a buff is written to the save as type 0, so a relaunch does not resume it; the
  // default of -1 would show a missing entry.
  EXPECT_EQ(MySettings::Load(SaveKeys::passiveBuffType, -1), 0);
  EXPECT_THAT(n->said.back(), HasSubstr("Market Spike"));
}

TEST_F(ControllerTest, SavedBuffsResumeWithoutFanfareAndTapBuffsNotAtAll) {
  // Written before the launch, which is when saved buffs are read. The times are seconds left, not
  // points in time, so they hold whatever the clock shows at the next start.
  MySettings::Save(SaveKeys::passiveBuffType, 1);
  MySettings::Save(SaveKeys::passiveBuffLeft, 120.0f);
  MySettings::Save(SaveKeys::passiveBuffMod, 18);
  MySettings::Save(SaveKeys::buffTurboMinerLeft, 30.0f);
  MySettings::Save(SaveKeys::buffTurboMinerMod, 100);
  PanelMain& pm = Launch();
  Run(0.1);
  EXPECT_EQ(pm._currentPassiveBuff, BuffPassiveType::GainPassive);
  EXPECT_EQ(pm._iPassiveBuffMod, 18);
  EXPECT_GT(pm._timeBuffTurboMinerFinished, 29);
  EXPECT_EQ(n->Count(n->sounds, "fanfare1_alt"), 0);
}

TEST_F(ControllerTest, ATapBuffPaysTheTapValueOfItsStartForItsWholeTime) {
  PanelMain& pm = Launch();
  pm._biTapValue = 5;
  // The pay for one tap is fixed here at 5 * 30 = 150. Raising the tap value to 9 afterwards
  // changes nothing, so two taps give 300 and not 540.
  pm.BuffStartTap(20, 30);
  pm._biTapValue = 9;
  pm.TapNewAdd();
  pm.TapNewAdd();
  EXPECT_EQ(pm._currentBTC, 300);
  // The gate refuses during a tap buff even with the argument that makes it ignore the no-spawn
  // switch.
  EXPECT_FALSE(pm.GeneralSpawnItemCheck(true));
  Run(20.1);
  EXPECT_EQ(pm._currentTapBuff, BuffTapType::none);
  // The total outlives the buff and can still be read after its end.
  EXPECT_EQ(pm._biTapBuffTotal, 300);
}

TEST_F(ControllerTest, AFirstLaunchLoadsDefaultsAndSavesItsSeed) {
  PanelMain& pm = Launch();
  EXPECT_TRUE(pm._isFirstPlay);
  EXPECT_EQ(pm._currentVeriduvi, 1);
  EXPECT_GE(pm._MainSeed, 1000);
  EXPECT_LT(pm._MainSeed, 100000);
  EXPECT_EQ(MySettings::Load(SaveKeys::mainSeed, 0), pm._MainSeed);

  // Loading over a running game: the saved version 999 comes back as id 0, and a doubler owned in
  // memory is not taken away by a save that says false.
  MySettings::Save(SaveKeys::softwareVersion, 999);
  pm._IAPCoinDoubler = true;
  MySettings::Save(SaveKeys::IAPCoinDoubler, false);
  pm.SettingsLoadAll(false);
  EXPECT_EQ(pm._softwareVersion.id, 0);
  EXPECT_TRUE(pm._IAPCoinDoubler);
}

TEST_F(ControllerTest, AnEraWithoutSavesStartsAtZeroButKeepsTheSharedCounters) {
  PanelMain& pm = Launch();
  pm._currentBTC = 77;
  pm._StatBoxesOpen = 4;
  MySettings::Save(SaveKeys::statBoxOpens, int64_t{4});
  // The order matters: the old era is settled and saved while it is still current, then the store
  // switches, then the new era is loaded.
  pm.OnEraPreChange(false);
  store.currentEra = GameEra::Fantasy;
  pm.OnEraChanged();
  EXPECT_EQ(pm._currentBTC, 0);
  EXPECT_EQ(pm._StatBoxesOpen, 4);
}

}  // namespace
}  // namespace gh
