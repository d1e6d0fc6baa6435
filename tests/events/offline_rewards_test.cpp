#include "events/offline_rewards.h"

#include "core/panel_main/controller_fixture.h"
#include "engine/ui/label.h"

namespace gh {
namespace {

// The popup beside a controller whose neighbours record; the controller's offers are handed to it as the game does.
class OfflinePopup : public ControllerTest {
 protected:
  OfflineRewards& Open() {
    Launch();
    Node& root = scene->root().AddChild("Offline");
    popup = &root.Add<OfflineRewards>();
    Node& panel = root.AddChild("Panel");
    popup->panel = &panel;
    popup->lblBitcoins = &panel.AddChild("Amount").Add<Label>();
    popup->lblBitcoinDouble = &panel.AddChild("Offer").Add<Label>();
    // Ten coins a second of investments and no bonus: 1000 s away earn 5000.
    Investment().qty = 1;
    Investment().value = 10;
    main->OfflineAward(true, false, "test", 0);
    return *popup;
  }
  // Lets the controller award what an absence earned and hands its offer to the popup.
  void AwayFor(double seconds) {
    main->SaveOfflinePauseTimers();
    n->Advance(seconds);
    const size_t offers = n->offlineOffers.size();
    main->OfflineAward(false, false, "test", 0);
    ASSERT_EQ(n->offlineOffers.size(), offers + 1);
    popup->Show(n->offlineOffers.back().first, n->offlineOffers.back().second);
  }
  int Ticks() const { return n->Count(n->sounds, "talkingSounds_3"); }

  OfflineRewards* popup = nullptr;
};

TEST_F(OfflinePopup, CountsUpInThirtyStepsAndTicksUntilAFrameComesLate) {
  OfflineRewards& p = Open();
  p.Show(3000, 500);
  EXPECT_TRUE(OfflineRewards::isVisible());
  EXPECT_EQ(p.lblBitcoins->text(), "100.0 b") << "the first of thirty steps";
  Run(0.2);
  const int early = Ticks();
  EXPECT_GT(early, 4);
  n->Advance(0.15);
  scene->Frame(0.15f);  // a hitch: the ticks stop for this count-up
  Run(1);
  EXPECT_EQ(Ticks(), early) << "no step ticks after the hitch";
  EXPECT_EQ(p.lblBitcoins->text(), "3 Kb");
  EXPECT_EQ(p.lblBitcoinDouble->text(), "Watch an ad for [00ff00]6 Kb!");
}

TEST_F(OfflinePopup, AnAmountTheControllerCreditedMeanwhileIsNotPaidAgain) {
  OfflineRewards& p = Open();
  AwayFor(1000);
  Run(1.5);
  main->_currentBTC = 0;
  main->OnEraPreChange(false);  // the era being left gets the uncollected amount
  store.currentEra = GameEra::Prehistoric;
  main->OnEraChanged();
  p.Click_Close();
  EXPECT_FALSE(OfflineRewards::isVisible());
  EXPECT_EQ(main->CoinsInFlight(), 0);
  EXPECT_DOUBLE_EQ(SavedBalance(GameEra::Modern), 5000);
}

TEST_F(OfflinePopup, CollectingPaysTheBankedAmountOnceAndAnotherAbsenceWhileUpAddsToIt) {
  OfflineRewards& p = Open();
  AwayFor(1000);
  Run(1.5);
  AwayFor(1000);  // the popup is still up
  EXPECT_DOUBLE_EQ(p.Balance, 10000);
  EXPECT_EQ(p.lblBitcoins->text(), "10 Kb");
  main->_currentBTC = 0;
  p.Click_Close();
  EXPECT_DOUBLE_EQ(main->OfflineUncollected(), 0);
  Run(3.5);
  EXPECT_NEAR(main->_currentBTC, 10000, 1);
  p.Click_Close();  // a late second press pays nothing more
  Run(3.5);
  EXPECT_NEAR(main->_currentBTC, 10000, 1);
}

TEST_F(OfflinePopup, TheEarlierClaimIconAddsUpItsAmountsAndWaitsForTheGate) {
  Open();
  Node& node = scene->root().AddChild("Old");
  OfflineRewardsOld& old = node.Add<OfflineRewardsOld>();
  old.claimIcon = &node.AddChild("Claim");
  n->popupVisible = true;  // the gate is shut
  old.SpawnOffline(100, 300);
  old.SpawnOffline(50, 200);
  Run(2);
  EXPECT_EQ(old.state(), OfflineRewardsOld::ThisState::queued);
  EXPECT_FALSE(old.claimIcon->IsShown());
  n->popupVisible = false;
  Run(1.1);
  EXPECT_EQ(old.state(), OfflineRewardsOld::ThisState::visible);
  EXPECT_TRUE(old.claimIcon->IsShown());
  EXPECT_DOUBLE_EQ(old.total(), 150);
  EXPECT_EQ(n->Count(n->sounds, "newMail"), 1);
}

}  // namespace
}  // namespace gh
