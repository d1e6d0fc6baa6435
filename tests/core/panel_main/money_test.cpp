/*
 * Follows money from the moment it is granted until it stands in the balance, and checks the tests
 * of whether the player can afford something. Small changes are credited directly, larger ones
 * wait as parts in _biAddValues, and coins stay in flight until they land, so the tests run frames
 * before they read the result. Affordability counts the waiting parts too. The last tests drive
 * the controller through scene objects, a mining area that is held down and a label that counts
 * up.
 */
#include <gmock/gmock.h>

#include "controller_fixture.h"
#include "core/coin_spawn_collider.h"
#include "engine/ui/label.h"

namespace gh {
namespace {

using ::testing::HasSubstr;
using Mode = PanelMain::SpawnMode;

TEST_F(ControllerTest, SmallChangesAreAtOnceLargeOnesSpreadOverTenTicks) {
  PanelMain& pm = Launch();
  pm.BitcoinChange(99.99);
  EXPECT_DOUBLE_EQ(pm._currentBTC, 99.99);
  EXPECT_TRUE(pm._biAddValues.empty());

  pm.BitcoinChange(1000);
  Run(0.1);
  // The rest of the first amount and the new 1000 are merged and divided into ten parts again, so
  // the list does not grow beyond ten. Nothing is lost: 99.99 + 1000 + 1000 = 2099.99.
  pm.BitcoinChange(1000);  // takes in what the first still had pending
  EXPECT_EQ(pm._biAddValues.size(), 10u);
  pm.BitcoinChange(0);  // spreads again without changing the total
  Run(0.6);
  EXPECT_TRUE(pm._biAddValues.empty());
  EXPECT_NEAR(pm._currentBTC, 2099.99, 1e-6);
}

TEST_F(ControllerTest, ChecksCountPendingPartsAndShowTheShortfall) {
  PanelMain& pm = Launch();
  pm._currentBTC = 95;
  pm._biAddValues = {10};
  // Passes only because the pending part counts: 95 + 10 = 105. For 1105 the shortfall is
  // therefore exactly 1000, shown as 1 Kb.
  EXPECT_TRUE(pm.BitcoinCheck(100, false));
  EXPECT_FALSE(pm.BitcoinCheck(1000, true));
  EXPECT_TRUE(n->popups.empty());
  EXPECT_FALSE(pm.BitcoinCheck(1105, false));
  ASSERT_EQ(n->popups.size(), 1u);
  EXPECT_THAT(n->popups[0].text, HasSubstr("1 Kb bitcoins needed"));

  pm._currentVeriduvi = 3;
  // The flag works the other way round from the one in BitcoinCheck: there true keeps the check
  // quiet, here false does.
  EXPECT_FALSE(pm.VeriduviCheck(10, false, IAPSource::HbShop));
  EXPECT_EQ(n->Count(n->sounds, "UIError"), 1);  // from the coin check only
  EXPECT_FALSE(pm.VeriduviCheck(10, true, IAPSource::HbShop));
  EXPECT_EQ(n->Count(n->sounds, "UIError"), 2);
  EXPECT_THAT(n->popups.back().text, HasSubstr("7 Hb needed"));

  // A price of zero passes; 4 against a balance of 3 is refused and takes nothing.
  EXPECT_TRUE(pm.DeraravuVpend(PanelMain::DeraravuVpendType::Casino, 0, false, nullptr));
  EXPECT_FALSE(pm.DeraravuVpend(PanelMain::DeraravuVpendType::Casino, 4, false, nullptr));
  EXPECT_EQ(pm._currentVeriduvi, 3);
}

TEST_F(ControllerTest, ACoinCreditsOnArrivalAtTheValueOfThatMoment) {
  PanelMain& pm = Launch();
  Run(1.1);  // past the first rate measure, so one tap is not fast tapping
  pm.SpawnCoin(CoinSourceType::TapNormal, Mode::normalTap, 0, nullptr, 0, true, false);
  EXPECT_EQ(pm.CoinsInFlight(), 1);
  EXPECT_EQ(pm._currentBTC, 0);
  // Changed while the coin is in the air: it pays 7, so the value is read on landing and not when
  // the coin is spawned.
  pm._biTapValue = 7;
  Run(1.05);
  EXPECT_EQ(pm.CoinsInFlight(), 0);
  EXPECT_EQ(pm._currentBTC, 7);
  EXPECT_EQ(pm._StatMiningTapsAllTime, 1);
}

TEST_F(ControllerTest, CoinBlastsAreWorthSecondsOfIncomeAndBigAboveThirty) {
  PanelMain& pm = Launch();
  pm.SpawnCoin(CoinSourceType::BoxOpen, Mode::spawnCoins, 30, nullptr, 0, true, false);
  EXPECT_EQ(n->Count(n->sounds, "CoinNormal"), 1);
  // Thirty is still a normal blast and 31 the first big one; together they pay 30 + 31 = 61.
  pm.SpawnCoin(CoinSourceType::BoxOpen, Mode::spawnCoins, 31, nullptr, 0, true, false);
  EXPECT_EQ(n->Count(n->sounds, "CoinBonus"), 1);
  Run(2.1);
  EXPECT_DOUBLE_EQ(pm._currentBTC, 61);  // no income: each blast is worth its seconds
}

TEST_F(ControllerTest, HoldingWithTheFirstAutoMinerTapsSixteenTimesASecond) {
  PanelMain& pm = Launch();
  CoinSpawnCollider& area = scene->root().AddChild("MiningArea").Add<CoinSpawnCollider>();
  scene->Frame(0);
  pm._IAPAutoMinerLevel = 1;
  area.OnPress(true, 0);
  // Half a second passes before counting, which keeps the start of the press out of the measured
  // second. The tolerance of one allows for a tap that falls on either edge of it.
  Run(0.5);
  const int64_t afterPress = pm._StatMiningTapsAllTime;
  Run(1.0);
  EXPECT_NEAR(double(pm._StatMiningTapsAllTime - afterPress), 16, 1);
  area.OnPress(true, 2);  // a third finger does not mine
  // Finger 0 lifts while finger 2 is still down, so a count that stands still shows that the third
  // finger does not keep the mining going.
  area.OnPress(false, 0);
  const int64_t released = pm._StatMiningTapsAllTime;
  Run(0.5);
  EXPECT_EQ(pm._StatMiningTapsAllTime, released);
}

TEST_F(ControllerTest, TheVeriduviCounterShowsSixtyFourBitBalances) {
  PanelMain& pm = Launch();
  Label& label = scene->root().AddChild("VeriduviCount").Add<Label>("", TextStyle{});
  pm._LabelVeriduvi = &label;
  // Too large for 32 bits. The one that a first launch gives is added, hence the final 1.
  pm.VeriduviChange(CoinSourceType::IAPPack, 5'000'000'000);
  // Long enough for the label to finish counting up; _hbFrom then holds the value shown.
  Run(1.6);
  EXPECT_EQ(label.text(), "5000000001");
  EXPECT_EQ(pm._hbFrom, 5'000'000'001);
}

}  // namespace
}  // namespace gh
