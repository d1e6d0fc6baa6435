// The DorOzevo panel: its texts and buttons at each kind of version, buying the next version with the unlocks and
// notices it brings, and the badge of a newly affordable version.
#include <gtest/gtest.h>

#include "core/game_vars.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "scene/theme.h"
#include "upgrades_fixture.h"

namespace gh {
namespace {

constexpr float kUnit = 1.5f;  // the screen's panel unit

TEST_F(UpgradesTest, ThePanelFollowsTheVersionTheAutoMinerOfferAndTheTopOfTheLadder) {
  struct Case {
    int version, reinvests;
    const char* title;
    const char* earning;
    bool autoMiner;
    float buyY;
  } cases[] = {
      {0, 0, "DorOzevo v.1.0", "Earns 1 b/tap\nNext: 2 b/tap", false, -21},
      {3, 0, "DorOzevo v.2.0", nullptr, false, -21},  // up to 2.0 the offer waits for a reinvest
      {4, 0, "DorOzevo v.2.3", nullptr, true, -30},
      {1, 1, "DorOzevo v.1.3", nullptr, true, -30},  // after one in the era, at every version
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    MySettings::Save(SaveKeys::softwareVersion, c.version);
    LaunchApp();
    main->_StatReinvests = c.reinvests;
    Open();
    EXPECT_EQ(Text(app->labelBMName), c.title);
    if (c.earning) {
      EXPECT_EQ(Text(app->labelBMEarning), c.earning);
    }
    EXPECT_EQ(app->goAutoMinerButton->shown_self(), c.autoMiner);
    EXPECT_EQ(app->goUpgradeButton->position(), (Vec2{7, c.buyY} * kUnit));
    EXPECT_TRUE(app->goUpgradeButton->shown_self());
    EXPECT_TRUE(app->sprButtonHelp->shown_self());
  }
  // The owned version is in the title, the next one in the full view, and the {4} slot stays empty. The next amount
  // carries the multiplier, 1.2 after one reinvest.
  EXPECT_EQ(Text(app->labelFVLevel),
            "CURRENT VERSION: [00FF00]1.3[FFFFFF]\nEarning: [00FF00]2 b/tap[FFFFFF]\n\nNext Version: 1.6\n3.6 b/tap");
  EXPECT_EQ(Text(app->labelFVLevelCost), Text(app->labelBMPrice).insert(0, "Price: "));

  MySettings::Save(SaveKeys::softwareVersion, 72);  // 25.0
  LaunchApp();
  Open();
  EXPECT_EQ(Text(app->labelBMName), "DorOzevo v.25.0\n(MAX)");
  EXPECT_EQ(Text(app->labelBMPrice), "n/a");
  EXPECT_EQ(Text(app->labelBMEarning).rfind("Earns ", 0), 0u);
  EXPECT_EQ(Text(app->labelBMEarning).find("Next"), std::string::npos);
  EXPECT_NE(Text(app->labelFVLevel).find("FULLY UPGRADED!"), std::string::npos);
  for (const Handle<Node>* hidden :
       {&app->goUpgradeButton, &app->goBMPriceParent, &app->sprButtonHelp, &app->goFVButtonUpgrade})
    EXPECT_FALSE((*hidden)->shown_self());
  EXPECT_EQ(app->goAutoMinerButton->position(), (Vec2{7, 23} * kUnit));
  n->sounds.clear();
  app->Click_Dorozevo_Upgrade();
  EXPECT_EQ(n->sounds, std::vector<std::string>{"UIError"});
  EXPECT_EQ(main->_softwareVersion.id, 72);
}

TEST_F(UpgradesTest, BuyingAVersionUnlocksItsItemsWithAPopupBeforeTheErasFirstReinvestAndAHintAfter) {
  LaunchApp();
  main->_currentBTC = 250;
  Open();
  MenuItemUpgrades& shredder = RowOf(9);
  EXPECT_EQ(Text(shredder.LabelButton), "LOCKED");
  app->Click_Dorozevo_Upgrade();
  EXPECT_EQ(main->_softwareVersion.id, 1);
  EXPECT_EQ(MySettings::Load(SaveKeys::softwareVersion, -1), 1);
  EXPECT_TRUE(main->RoomItem(Entry(9)).isUnlocked);
  EXPECT_EQ(Text(shredder.LabelButton), "SWITCH");
  EXPECT_EQ(n->Count(n->sounds, "fanfare2"), 1);
  ASSERT_TRUE(n->Popped("[X]UNLOCKED UPGRADE"));
  EXPECT_EQ(n->popups.back().text, "\n[00FF00]Paper Shredder");
  EXPECT_EQ(n->popups.back().button2, "GO!");
  EXPECT_EQ(n->Count(n->notes, "WelcomeBundleManager.ActivateBundle"), 0) << "owning exactly 1.3 is not enough";

  app->FullView_Show();
  Answer(2);  // GO!: the full view goes at once and the list comes to the row
  EXPECT_FALSE(app->isFullViewVisible);
  EXPECT_FLOAT_EQ(app->uiScrollView->offset(), -shredder.node().position().y);

  // Short of coins: nothing is bought or unlocked, but the bundle is offered from above 1.3 on.
  n->popups.clear();
  app->Click_Dorozevo_Upgrade();
  EXPECT_EQ(main->_softwareVersion.id, 1);
  EXPECT_FALSE(n->Popped("[X]UNLOCKED UPGRADE"));

  // Once the era has a reinvest, an unlock lights the hint instead, which scrolls to the row when pressed.
  main->_StatReinvests = 1;
  main->_currentBTC = 1e6;
  app->Click_Dorozevo_Upgrade();  // 1.6
  EXPECT_EQ(n->Count(n->notes, "WelcomeBundleManager.ActivateBundle"), 1);
  app->Click_Dorozevo_Upgrade();  // 2.0 unlocks the Cool Poster

  EXPECT_TRUE(main->RoomItem(Entry(10)).isUnlocked);
  EXPECT_FALSE(n->Popped("[X]UNLOCKED UPGRADE"));
  EXPECT_TRUE(app->labelUnlockedUpgrade->shown_self());
  app->uiScrollView->ResetPosition();
  app->Click_UpgradeUnlocked();
  EXPECT_FLOAT_EQ(app->uiScrollView->offset(), -RowOf(10).node().position().y);
  EXPECT_FALSE(app->labelUnlockedUpgrade->shown_self());
}

// Both buy buttons, the panel's and the full view's, and each looks as it works: grey while out of reach.
TEST_F(UpgradesTest, TheBuyButtonsFollowTheBalanceWhileTheAppShows) {
  LaunchApp();
  Open();
  Run(0.2);
  Button* full = app->goFVButtonUpgrade->Get<Button>();
  ASSERT_NE(full, nullptr);
  auto face = [](Button& button) { return button.node().Find("Face")->Get<Box>()->colour(); };
  for (Button* button : {app->upgradeButton.get(), full}) {
    EXPECT_FALSE(button->enabled());
    EXPECT_EQ(face(*button), theme::kGrey);
  }
  main->_currentBTC = 200;
  Run(0.2);
  for (Button* button : {app->upgradeButton.get(), full}) {
    EXPECT_TRUE(button->enabled());
    EXPECT_EQ(face(*button), theme::kGreen);
  }
}

TEST_F(UpgradesTest, TheBadgeLightsOncePerAffordableVersionAndOnlyAfterTheTutorial) {
  LaunchApp();
  main->_currentBTC = 250;
  n->tutorialDone = false;
  Run(1);
  EXPECT_FALSE(BadgeShown());
  n->tutorialDone = true;
  Run(1);
  EXPECT_TRUE(BadgeShown());
  Open();
  Run(1.2);  // seen while affordable
  EXPECT_FALSE(BadgeShown());
  Close();
  Run(1);
  EXPECT_FALSE(BadgeShown()) << "walking away without buying keeps it out for that version";
  EXPECT_EQ(MySettings::Load(SaveKeys::appUpgradesVersionSeen, 0), 1);

  app->Click_Dorozevo_Upgrade();  // 1.3 bought; 1.6 costs more than is left
  main->_currentBTC = 1e4;
  Run(1);
  EXPECT_TRUE(BadgeShown()) << "the next version lights it again";

  MySettings::Save(SaveKeys::softwareVersion, 72);
  LaunchApp();
  main->_currentBTC = 1e30;
  Run(1);
  EXPECT_FALSE(BadgeShown());
}

TEST_F(UpgradesTest, TheBackKeyClosesAShowingFullViewOnly) {
  LaunchApp();
  Open();
  EXPECT_FALSE(app->OnDeviceBackButtonPressed());
  app->FullView_Show();
  EXPECT_TRUE(app->OnDeviceBackButtonPressed());
  EXPECT_FALSE(app->OnDeviceBackButtonPressed()) << "a second key goes on to the phone";
  Run(0.6);
  EXPECT_FALSE(app->FullView->shown_self());

  // A full view left open when the app closed is gone when it shows again, and takes no key.
  app->FullView_Show();
  Close();
  Open();
  EXPECT_FALSE(app->FullView->shown_self());
  EXPECT_FALSE(app->OnDeviceBackButtonPressed());
}

}  // namespace
}  // namespace gh
