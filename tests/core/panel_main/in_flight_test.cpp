// What is on its way (queued credit parts, flying coins, offline earnings not yet collected) belongs to the player:
// saves count it, and pausing, quitting and changing era settle it once, in its own era.
#include "controller_fixture.h"
#include "core/gh_size.h"

namespace gh {
namespace {

using Mode = PanelMain::SpawnMode;

TEST_F(ControllerTest, ASaveCountsQueuedPartsAndCoinsInFlight) {
  PanelMain& pm = Launch();
  pm._currentBTC = 50;
  pm.BitcoinChange(1000);
  pm.BitcoinChange(-300);  // a purchase still being paid
  pm.SpawnCoin(CoinSourceType::CardEvent, Mode::spawnCoinValue, 0, nullptr, 200, true, false);
  pm.SettingsBalanceSave();
  EXPECT_DOUBLE_EQ(SavedBalance(), 950);

  Launch();  // as after a crash: no pause, no quit
  EXPECT_DOUBLE_EQ(main->_currentBTC, 950);
}

TEST_F(ControllerTest, PauseSettlesEverythingInFlightOnce) {
  PanelMain& pm = Launch();
  Run(2.1);
  pm.BitcoinChange(1000);
  pm.SpawnCoin(CoinSourceType::CardEvent, Mode::spawnCoinValue, 0, nullptr, 500, true, false);
  pm.SpawnCoin(CoinSourceType::BoxOpen, Mode::spawnVeriduvi, 3, nullptr, 0, true, false);
  pm.OnPause(true);
  EXPECT_EQ(pm.CoinsInFlight(), 0);
  EXPECT_DOUBLE_EQ(pm._currentBTC, 1500);
  EXPECT_EQ(pm._currentVeriduvi, 4);
  EXPECT_DOUBLE_EQ(SavedBalance(), 1500);
  pm.OnPause(false);
  Run(2.5);
  EXPECT_DOUBLE_EQ(pm._currentBTC, 1500);
  EXPECT_EQ(pm._currentVeriduvi, 4);
}

TEST_F(ControllerTest, AnEraChangeSettlesInTheEraBeingLeft) {
  PanelMain& pm = Launch();
  pm._currentBTC = 50;
  pm.SpawnCoin(CoinSourceType::CardEvent, Mode::spawnCoinValue, 0, nullptr, 100, true, false);
  pm.OnEraPreChange(false);
  store.currentEra = GameEra::Prehistoric;
  pm.OnEraChanged();
  EXPECT_DOUBLE_EQ(SavedBalance(GameEra::Modern), 150);
  EXPECT_DOUBLE_EQ(pm._currentBTC, 0);
  Run(2.5);
  EXPECT_DOUBLE_EQ(pm._currentBTC, 0);
}

TEST_F(ControllerTest, AResetDropsCoinsButStillPaysDeraravuv) {
  PanelMain& pm = Launch();
  pm._currentBTC = 5000;
  pm.SpawnCoin(CoinSourceType::CardEvent, Mode::spawnCoinValue, 0, nullptr, 500, true, false);
  pm.SpawnCoin(CoinSourceType::TaskComplete, Mode::spawnVeriduvi, 5, nullptr, 0, true, false);
  pm.ResetGame(false);
  Run(2.5);
  EXPECT_DOUBLE_EQ(pm._currentBTC, 0);
  EXPECT_EQ(pm._currentVeriduvi, 6);
  EXPECT_TRUE(n->Popped("TIME ERA RESET"));
}

class OfflineTest : public ControllerTest {
 protected:
  // A settled start with ten coins a second of investments and no bonus.
  PanelMain& Settled() {
    PanelMain& pm = Launch();
    Investment().qty = 1;
    Investment().value = 10;
    pm.OfflineAward(true, false, "test", 0);
    return pm;
  }
};

TEST_F(OfflineTest, ThreeDaysAwayPayFortyEightHoursAtHalfRate) {
  PanelMain& pm = Settled();
  n->Advance(3 * 86400);
  pm.OfflineAward(false, false, "test", 0);
  ASSERT_EQ(n->offlineOffers.size(), 1u);
  EXPECT_DOUBLE_EQ(n->offlineOffers[0].first, GHSize::RoundTo3DigitValue(10 * 172800 * 0.5));
  EXPECT_EQ(n->offlineOffers[0].second, 3 * 86400);
}

TEST_F(OfflineTest, UnderTwoMinutesIsAddedSilentlyFromTwoMinutesOffered) {
  PanelMain& pm = Settled();
  n->Advance(100);
  pm.OfflineAward(false, false, "test", 0);
  EXPECT_TRUE(n->offlineOffers.empty());
  EXPECT_DOUBLE_EQ(pm._currentBTC, 500);
  pm.SaveOfflinePauseTimers();
  n->Advance(120);
  pm.OfflineAward(false, false, "test", 0);
  EXPECT_EQ(n->offlineOffers.size(), 1u);
}

TEST_F(OfflineTest, AnUncollectedAmountIsNeverLost) {
  PanelMain& pm = Settled();
  n->Advance(1000);
  pm.OfflineAward(false, false, "test", 0);
  pm.SaveOfflinePauseTimers();  // the reference time moves on while the popup waits
  n->Advance(1000);
  pm.OfflineAward(false, false, "test", 0);  // a second award adds to the first
  EXPECT_DOUBLE_EQ(pm.OfflineUncollected(), 10000);
  pm.SettingsBalanceSave();
  EXPECT_DOUBLE_EQ(SavedBalance(), 10000);

  pm.OfflineCollected(10000);
  pm.SettingsBalanceSave();
  EXPECT_DOUBLE_EQ(SavedBalance(), 0);  // the popup credits it from here on

  pm.SaveOfflinePauseTimers();
  n->Advance(1000);
  pm.OfflineAward(false, false, "test", 0);
  pm.OnEraPreChange(false);
  EXPECT_DOUBLE_EQ(SavedBalance(GameEra::Modern), 5000);
}

TEST_F(OfflineTest, NothingIsPaidBeforeTheStartUpCallNorWithoutServerTime) {
  PanelMain& pm = Launch();
  Investment().qty = 1;
  Investment().value = 10;
  n->server.reset();
  pm.OfflineAward(false, false, "early", 0);
  pm.OfflineAward(true, false, "startup", 0);
  EXPECT_FALSE(pm._hasOfflineBeenAwarded);
  n->server = DateTime::FromCivil(2030, 1, 15, 12);
  pm.OnServerTimeAvailable(*n->server);
  EXPECT_TRUE(pm._hasOfflineBeenAwarded);
  EXPECT_TRUE(n->offlineOffers.empty());  // a first start stores the reference and pays nothing
}

}  // namespace
}  // namespace gh
