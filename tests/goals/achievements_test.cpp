// Achievements: the tiers of the design rows, the checks that reach them, the coin bonus, the saved state, the banner
// queue and what the Achievements page shows. Row IDs are those of the achievements table (1 Lottery Tickets, 23 and
// 24 two investments that pay a bonus, 26 the DorOzevo versions, 27 mining taps, 30 the Modern balance, 31 the lucky
// one, 33 boxes, 43 few taps to version 25, 44 reinvests).
#include <algorithm>

#include "achievement_fixture.h"
#include "data/achievements/db_achievements.h"
#include "data/investment_entry.h"
#include "data/upgrade_entry.h"

namespace gh {
namespace {

using Type = AchievementType;

TEST(AchievementBonusCell, ALoneValueBelongsToTheLastTierAndAListGivesOneValuePerTier) {
  struct Case {
    const char* cell;
    int tiers;
    std::vector<float> bonuses;
  } cases[] = {
      {"5", 5, {0, 0, 0, 0, 5}},
      {"0,5,10,20,40", 5, {0, 5, 10, 20, 40}},
      {"10", 1, {10}},
      {"2.5, x,7", 3, {2.5f, 0, 7}},  // invariant decimals; a piece that does not read is 0
  };
  // A piece that cannot be read keeps its place: in the last case x becomes 0 and 7 still belongs
  // to the third tier. Blanks around a piece do no harm.
  for (const Case& c : cases) EXPECT_EQ(AchievementBonuses(c.cell, c.tiers), c.bonuses) << c.cell;
}

class Achievements : public AchievementTest {};

TEST_F(Achievements, TheListHoldsTheErasRowsInTableOrderThenThoseOfEveryEraAndALostInvestmentRowOnlyOnceEarned) {
  LaunchAchievements();
  std::vector<int> ids;
  for (const Handle<MenuItemAchieve>& row : page->lItems) ids.push_back(row->rowID);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), 1);
  EXPECT_EQ(page->lItems.front()->node().name(), "Achv_Item 000");
  // Row 27 is the first that belongs to every era, so its position splits the list into the era's
  // part and the common part.
  const auto firstEveryEra = std::find(ids.begin(), ids.end(), 27);
  ASSERT_NE(firstEveryEra, ids.end());
  EXPECT_TRUE(std::is_sorted(ids.begin(), firstEveryEra)) << "the era's rows in table order";
  EXPECT_EQ(std::vector<int>(firstEveryEra, ids.end()), (std::vector<int>{27, 28, 31, 33}));
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 29), 0) << "a row of no era";
  EXPECT_EQ(page->lInvestItems.size(), 25u);

  SaveTier(34, 1);
  // The list is built at launch, so the saved tier needs a relaunch to take effect. If the row
  // were left out, Row would report a failure.
  LaunchAchievements();
  EXPECT_EQ(Row(34).tierUnlocked, 1) << "an earned lost-investment row stays";
}

TEST_F(Achievements, OnlyTheTierReachedCountsTowardsTheCoinBonus) {
  // Bonuses do not add up within a row: tier 3 pays its own 10%, not 0 + 5 + 10. With nothing from
  // row 23 and 10% each from rows 24 and 30 the sum is 30%, kept as 0.30 in one value and as 30 in
  // the other.
  SaveTier(27, 3);  // 0,5,10,20,40 at tier 3
  SaveTier(23, 4);  // "5": only its fifth tier pays
  SaveTier(24, 5);  // 0,0,0,5,10 complete
  SaveTier(30, 1);  // the Modern balance, 10
  LaunchAchievements();
  EXPECT_DOUBLE_EQ(achievements->GetAwardBonuses(), 0.10 + 0 + 0.10 + 0.10);
  EXPECT_DOUBLE_EQ(achievements->_currentBonusTotal, 30);
  // Raises the row by one tier, from 4 to 5, where its single value pays: 0.30 + 0.05 = 0.35.
  achievements->UnlockActual(Row(23), false, false);
  EXPECT_NEAR(achievements->GetAwardBonuses(), 0.35, 1e-9);
}

TEST_F(Achievements, FewTapsToVersionTwentyFiveMeansAtMostOneHundredAndOne) {
  for (auto [taps, unlocks] : std::vector<std::pair<int, bool>>{{0, true}, {101, true}, {102, false}}) {
    SCOPED_TRACE(taps);
    // Clears what the previous case unlocked; otherwise the relaunch would load row 43 as already
    // earned and the case of 102 taps would fail.
    store.prefs().DeleteAll();
    LaunchAchievements();
    // The purchase hook takes the version and the taps from the controller, so both are set before
    // it is called.
    main->_softwareVersion.Version = 25;
    main->_StatMiningTapsThisSession = taps;
    achievements->OnSoftwarePurchase();
    EXPECT_EQ(Row(43).tierUnlocked, unlocks ? 1 : 0);
    EXPECT_EQ(Row(26).tierUnlocked, 3) << "versions 8, 15 and 25 in one purchase";
  }
}

TEST_F(Achievements, CountedGoalsReachSeveralTiersAtOnceWhileTapsRiseOneTierASecond) {
  LaunchAchievements();
  main->_StatBoxesOpen = 8000;
  achievements->OnBoxOpen();
  EXPECT_EQ(Row(33).tierUnlocked, 5);
  EXPECT_TRUE(achievements->isVisible) << "the first banner shows";
  // Five tiers ask for five banners. The first is on screen and no longer in the queue, which
  // leaves four.
  EXPECT_EQ(achievements->lEntries.size(), 4u) << "each tier asks for its own";

  // Already above the top requirement of 800,000, yet each check grants a single tier, so two
  // checks end at tier 2.
  main->_StatMiningTapsAllTime = 900000;
  achievements->OnSecondCheck();
  EXPECT_EQ(Row(27).tierUnlocked, 1);
  achievements->OnSecondCheck();
  EXPECT_EQ(Row(27).tierUnlocked, 2);

  InvestmentEntry& lottery = Investment(0);
  lottery.qty = 10;
  achievements->OnPurchase(lottery, false);
  EXPECT_EQ(Row(1).tierUnlocked, 3) << "1, 5 and 10 tickets";
  // The tier is saved as part of the unlock, with no closing or later save needed.
  EXPECT_EQ(SavedTier(1), 3);
}

TEST_F(Achievements, TappingFastNeedsFiveFastSecondsInARowAndALuckyOneComesAfterFourHours) {
  LaunchAchievements();
  // The 3 splits the readings into four before it and four after it, so neither run reaches five.
  // A count that carried on past the slow second would unlock here; the next 16 makes the fifth in
  // a row.
  for (float rate : {16.f, 20.f, 15.5f, 16.f, 3.f, 16.f, 16.f, 16.f, 16.f}) achievements->OnTapsPerSecond(rate);
  EXPECT_EQ(Row(28).tierUnlocked, 0) << "a slow second starts the count again";
  achievements->OnTapsPerSecond(16);
  EXPECT_EQ(Row(28).tierUnlocked, 1);

  // Four hours in seconds: 4 * 3600 = 14400.
  main->_StatTimeOnlinePlayed = 14400;
  achievements->OnSecondCheck();
  EXPECT_EQ(Row(31).tierUnlocked, 1);
}

TEST_F(Achievements, MovingDowntownCountsOnlyWithNothingInvestedAndStayingHomeOnlyWhileTheRoomNeverChanged) {
  LaunchAchievements();
  // Only the slot and the icon are filled in, so these two must be enough to recognise the move.
  UpgradeEntry downtown;
  downtown.slot = UpgradeSlot::Room;
  downtown.icon = "IconUp-MoveToCity";
  // A single unit of one investment is enough to refuse the goal. The same call is repeated with
  // zero, so the quantity is the only difference.
  Investment(3).qty = 1;
  achievements->OnSwitchRoomItem(downtown);
  EXPECT_EQ(Row(42).tierUnlocked, 0);
  Investment(3).qty = 0;
  achievements->OnSwitchRoomItem(downtown);
  EXPECT_EQ(Row(42).tierUnlocked, 1);

  // Version 25 would otherwise meet the goal of row 45. The switches above have marked the room as
  // changed, and that cannot be undone by a purchase.
  main->_softwareVersion.Version = 25;
  achievements->OnSoftwarePurchase();
  EXPECT_EQ(Row(45).tierUnlocked, 0) << "the room was changed";
}

TEST_F(Achievements, ReachedTiersSurviveARelaunchAndASavedTierOutOfRangeStartsLocked) {
  LaunchAchievements();
  main->_StatReinvests = 3;
  achievements->OnResetGame();
  EXPECT_EQ(Row(44).tierUnlocked, 2);
  // A tier out of range is not cut down to the nearest valid one: 7 of 5 becomes 0 and locked, not
  // 5.
  SaveTier(33, 7);   // five tiers only
  SaveTier(27, -1);  // never written by the game
  // Only the unlocked flag is written for this row, so the flag and the tier contradict each
  // other; loading settles it in favour of locked.
  MySettings::dbID() = 26;
  MySettings::Save(SaveKeys::achvUnlocked, 1);  // unlocked, yet at tier 0
  LaunchAchievements();
  EXPECT_EQ(Row(44).tierUnlocked, 2);
  // The alert is saved along with the tier, so a find that was not looked at is still marked after
  // the relaunch.
  EXPECT_TRUE(Row(44).AlertShowing());
  for (int id : {33, 27, 26}) {
    EXPECT_EQ(Row(id).tierUnlocked, 0) << id;
    EXPECT_FALSE(Row(id).isUnlocked) << id;
  }
}

TEST_F(Achievements, AnOlderVersionsTierMovesToTheFirstRowOfItsTypeAndLevelAndIsDeleted) {
  // Written straight to the preferences, because these keys are not addressed by row ID. Launching
  // copies the tier to the row's own key and removes the old one, so a later launch has nothing
  // left to move.
  store.prefs().SetInt("INV-1-t", 2);
  store.prefs().SetInt("INV-1-u", 1);
  LaunchAchievements();
  EXPECT_EQ(Row(1).tierUnlocked, 2);
  EXPECT_FALSE(store.prefs().HasKey("INV-1-t"));
  EXPECT_EQ(SavedTier(1), 2);
}

TEST_F(Achievements, AnEraChangeForgetsTheOldRowsAtOnce) {
  LaunchAchievements();
  // Fills the remembered rows first; without this call there would be nothing stale for the era
  // change to clear.
  achievements->CheckPurchaseCounts();  // remembers the Modern row of every investment
  store.currentEra = GameEra::Prehistoric;
  main->OnEraChanged();
  page->OnEraChange();  // in the same frame: the old rows still wait to be destroyed
  // Two units are enough for the first tier. It must go to row 74 of the new era; had the
  // remembered row been used, row 32 would now have a saved tier instead of -1.
  for (InvestmentEntry& ie : main->gameDB()._dbInvestments) ie.qty = 2;
  achievements->CheckPurchaseCounts();
  EXPECT_EQ(SavedTier(32), -1) << "the Modern row is left alone";
  EXPECT_EQ(Row(74).tierUnlocked, 1);
  EXPECT_EQ(page->lInvestItems.front().rowID, 46);
}

TEST_F(Achievements, TheInvestmentsPageReadsItsTiersFromTheCounters) {
  LaunchAchievements();
  InvestmentEntry& lottery = Investment(0);
  EXPECT_EQ(achievements->GetInvestNumberForNextTier(lottery), 1);
  // Seven units pass the requirements of 1 and 5 but not 10, so the last tier reads 5 and the next
  // one 10.
  lottery.qty = 7;
  achievements->CheckUnlockInvestAchievement(lottery, false);
  EXPECT_EQ(achievements->GetInvestNumberForNextTier(lottery), 10);
  EXPECT_EQ(achievements->GetInvestNumberForLastTier(lottery), 5);
  EXPECT_FALSE(achievements->IsInvestAtMax(lottery));
  // CheckUnlockInvestAchievement moves the counters only; the row itself rises through OnPurchase.
  EXPECT_EQ(Row(1).tierUnlocked, 0) << "counters are not achievements";
  lottery.qty = 50;
  achievements->CheckUnlockInvestAchievement(lottery, false);
  EXPECT_TRUE(achievements->IsInvestAtMax(lottery));
  // At the maximum the next requirement reads 1, the same as before the first purchase.
  // IsInvestAtMax is what tells the two apart.
  EXPECT_EQ(achievements->GetInvestNumberForNextTier(lottery), 1);
}

class AchievementBanner : public AchievementTest {};

TEST_F(AchievementBanner, SixMayWaitTasksGoFirstAndEachShowsForFourSecondsInTurn) {
  LaunchAchievements();
  // A0 goes on screen at once and A1 to A6 fill the six waiting places; what comes after them is
  // not queued.
  for (int i = 0; i < 8; ++i) AchievementSystem::ShowAchievement("A" + std::to_string(i));
  EXPECT_EQ(achievements->_LabelContents->text(), "A0");
  EXPECT_EQ(achievements->lEntries.size(), 6u) << "the seventh and eighth waiting are dropped";
  AchievementSystem::ShowTask("Open 2 Boxes");
  EXPECT_EQ(achievements->lEntries.size(), 6u) << "a full queue takes no task either";
  // Frees one place at the back. The task then enters at the front, ahead of A1, which has waited
  // longer.
  achievements->lEntries.pop_back();
  AchievementSystem::ShowTask("Open 2 Boxes");
  EXPECT_EQ(achievements->lEntries.front().name, "Open 2 Boxes");
  // The sound belongs to showing a banner, not to queueing it, and so far only A0 has been shown.
  EXPECT_EQ(n->Count(n->sounds, "fanfare1"), 1);
  // Just past the four seconds of A0, so the front of the queue is now on screen.
  Run(4.2);
  EXPECT_EQ(achievements->_LabelTitle->text(), "TASK COMPLETE");
  EXPECT_EQ(achievements->_LabelContents->text(), "Open 2 Boxes");

  AchievementSystem::ClearQueueAndClose();
  EXPECT_FALSE(achievements->isVisible);
  EXPECT_TRUE(achievements->lEntries.empty());
  // Closing clears isVisible at once, but the node stays shown until the slide out has finished.
  Run(1.2);
  EXPECT_FALSE(achievements->_goParent->shown_self()) << "slid away";
}

TEST_F(AchievementBanner, NoAchievementBannerBeforeTheTutorialsEndAndNoneDuringTimeTravel) {
  LaunchAchievements();
  n->tutorialDone = false;
  AchievementSystem::ShowAchievement("Early");
  AchievementSystem::ShowInfo("UNLOCKED", "Reinvest to gain speed!");
  // Information is let through before the tutorial's end, while the achievement asked for just
  // before it was refused and not queued.
  EXPECT_EQ(achievements->_LabelContents->text(), "Reinvest to gain speed!");
  AchievementSystem::ClearQueueAndClose();
  n->tutorialDone = true;
  n->traveling = true;
  // During time travel the request is dropped and not kept for later, hence both the hidden banner
  // and the empty queue.
  AchievementSystem::ShowTask("Late");
  EXPECT_FALSE(achievements->isVisible);
  EXPECT_TRUE(achievements->lEntries.empty());
}

TEST_F(AchievementBanner, ItSlidesInFromItsRestingPlaceAndFollowsThePhone) {
  LaunchAchievements();
  const Vec2 bottom = achievements->v3BottomPos;
  EXPECT_FLOAT_EQ(bottom.y, -340 + 90);
  EXPECT_FLOAT_EQ(achievements->v3TopPos.y, 350 - 90);
  int pressed = 0;
  // The callback counts through a reference to a local, which lives until the test ends and so
  // outlasts the banner.
  AchievementSystem::ShowInfo("NEW ERA", "Fantasy is open", [&] { ++pressed; });
  Run(1.1);
  EXPECT_FLOAT_EQ(achievements->_goParent->position().x, bottom.x + AchievementSystem::kSlide);
  // The neighbour's answer is changed before the notice is sent, so the banner finds the phone
  // open when it picks its place.
  n->phoneOpen = true;
  achievements->OnPhoneOpen();
  Run(0.6);
  EXPECT_FLOAT_EQ(achievements->_goParent->position().y, achievements->v3TopPos.y);
  // A press runs the callback once and closes the banner without waiting for its time to run out.
  achievements->OnPress(true);
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(achievements->isVisible);
}

class AchievementsPage : public AchievementTest {
 protected:
  // Sets the tile's state directly and redraws the detail, without saving, banners or alerts. The
  // flag must follow the tier, since a tier above 0 on a locked row is not a state the rules
  // produce.
  void Select(int id, int tier) {
    MenuItemAchieve& mi = Row(id);
    mi.tierUnlocked = tier;
    mi.isUnlocked = tier > 0;
    page->SetItemInfo(mi);
  }
};

TEST_F(AchievementsPage, ADetailShowsTierPointsNextRequirementAndBonus) {
  LaunchAchievements();
  OpenPage();
  EXPECT_EQ(Text(page->_LabelDesc), "Select Achievement");
  // Points add up over the tiers, whereas the bonus is that of the current tier: row 27 goes from
  // 5 points at tier 2 to 15 at tier 3, while its bonus goes from 5% to 10%. At tier 0 the reward
  // names the first tier that pays anything, which is tier 2 for this row.
  struct Case {
    int id, tier;
    const char *name, *desc, *tierText, *points, *reward;
  } cases[] = {
      {27, 0, "????", "Next Tier: Perform 15,000 Mining Taps", "Tier 0/5", "Points 0/65", "[AAAAAA]+5% Bonus @ Tier 2"},
      {27, 2, "Hash Overlord", "Next Tier: Perform 200,000 Mining Taps", "Tier 2/5", "Points 5/65",
       "[00FF00]+5% Current (+10% @ Tier 3)"},
      {27, 3, "Whipped the Block Chain", "Next Tier: Perform 400,000 Mining Taps", "Tier 3/5", "Points 15/65",
       "[00FF00]+10% Current (+20% @ Tier 4)"},
      {27, 5, "Grand Emperor of Mining", "COMPLETED: Perform 800,000 Mining Taps", "Tier 5/5", "Points 65/65",
       "[00FF00]+40% Bonus"},
      {44, 4, "Rinse and Repeat", "Next Tier: Reinvest 20 time(s)", "Tier 4/5", "Points 75/115",
       "[00FF00]+20% Current (+40% @ Tier 5)"},
      {44, 5, "Eternal Entrepreneur", "COMPLETED: Reinvest 20 time(s)", "Tier 5/5", "Pts 115/115",
       "[00FF00]+40% Era Bonus"},
      {30, 0, "????", "Reach a Bitcoin Balance of 1 Bb", "", "", "[AAAAAA]+10% Era Bonus When Complete"},
      {30, 1, "Broke the Game", "Reach a Bitcoin Balance of 1 Bb", "", "", "[00FF00]+10% Era Bonus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.tier));
    Select(c.id, c.tier);
    EXPECT_EQ(Text(page->_LabelName), c.name);
    EXPECT_EQ(Text(page->_LabelDesc), c.desc);
    // An empty tier text stands for a row with a single tier. Its progress box must be hidden, so
    // the texts inside it are not compared.
    const bool tiers = *c.tierText != 0;
    EXPECT_EQ(page->_goProgressCurrent->shown_self(), tiers);
    if (tiers) {
      EXPECT_EQ(Text(page->_LabelProgressCurrent), c.tierText);
      EXPECT_EQ(Text(page->_LabelProgressPoints), c.points);
    }
    EXPECT_TRUE(page->_goRewardBox->shown_self());
    EXPECT_EQ(Text(page->_LabelReward), c.reward);
  }
  Select(1, 2);
  EXPECT_FALSE(page->_goRewardBox->shown_self()) << "Lottery Tickets pay no bonus";
  // Each of the first two tiers of this row is worth one point.
  EXPECT_EQ(Text(page->_LabelPoints), "2");
}

TEST_F(AchievementsPage, ASecretShowsItsHintAndNeverItsTitleOrRequirement) {
  LaunchAchievements();
  OpenPage();
  // A locked secret with a hint shows it in place of the name; row 35 has none and falls back to
  // question marks.
  Select(31, 0);
  EXPECT_EQ(Text(page->_LabelName), "HINT: Patience Is a Virtue");
  EXPECT_EQ(Text(page->_LabelDesc), "Secret Achievement");
  Select(35, 0);
  EXPECT_EQ(Text(page->_LabelName), "????");
  Select(35, 1);
  EXPECT_EQ(Text(page->_LabelName), "1337 h4x0r");
  EXPECT_EQ(Text(page->_LabelDesc), "Reach Bitcoin Balance of 1337");
  Select(41, 0);
  // About 3.1e24, while a 64-bit unsigned integer ends near 1.8e19, so the requirement has to be
  // held and read as a floating-point number.
  EXPECT_EQ(Row(41).biRequired, 3141592653589793238462643.0) << "beyond every integer";
}

TEST_F(AchievementsPage, TheFirstAlertTappedGivesAHiddenVeriduviAndTheBadgeGoesWithTheLastAlert) {
  LaunchAchievements();
  // Enough boxes to raise row 33, which gives the first alert; the direct unlock of row 1 gives
  // the second. Two are needed to see the badge outlast the first tap.
  main->_StatBoxesOpen = 200;
  achievements->OnBoxOpen();
  achievements->UnlockActual(Row(1), false, false);
  EXPECT_TRUE(achievements->isBadgeVisible);
  EXPECT_TRUE(Row(1).AlertShowing());
  const int64_t gems = main->_currentVeriduvi;

  OpenPage();
  page->Clicked(&Row(33));
  ASSERT_TRUE(n->Popped("CONGRATULATIONS"));
  EXPECT_FALSE(MySettings::Load(SaveKeys::firstAchievementClick, true));
  // Answers the dialog as a press on its button would. The Veriduvi is paid from this callback and
  // takes time to arrive, so the balance is read three seconds later.
  n->popups.back().callback(2, "YAY!");
  Run(3);
  EXPECT_EQ(main->_currentVeriduvi, gems + 1);
  EXPECT_TRUE(achievements->isBadgeVisible) << "one alert is left";

  page->Clicked(&Row(1));
  // The dialog from the first find is still in the recorded list, so a count of one means that the
  // second tap added none.
  EXPECT_EQ(std::count_if(n->popups.begin(), n->popups.end(),
                          [](const PopupRequest& p) { return p.title == "CONGRATULATIONS"; }),
            1)
      << "later finds come without the dialog";
  EXPECT_FALSE(achievements->isBadgeVisible);
  MySettings::dbID() = 1;
  EXPECT_EQ(MySettings::Load(SaveKeys::achvAlertOn, -1), 0);
  // The result tells whether an alert was cleared, so a second call on the same row returns false.
  EXPECT_FALSE(Row(1).TurnOffBadgeAlert()) << "no alert left to clear";
}

TEST_F(AchievementsPage, TheErasPointsAddUpEveryTierReached) {
  SaveTier(27, 3);
  SaveTier(1, 2);
  LaunchAchievements();
  OpenPage();
  // Row 27 at tier 3 brings 15 points and row 1 at tier 2 brings 2, both loaded from the save at
  // launch.
  EXPECT_EQ(page->_PointsCurrent, 15 + 2);
  EXPECT_GT(page->_PointsTotal, 600);
  // Searching backwards from position 0 can only match at the start, so this tests the prefix and
  // leaves the era's total open.
  EXPECT_EQ(Text(page->_LabelProgressTotal).rfind("Points 17/", 0), 0u) << Text(page->_LabelProgressTotal);
}

}  // namespace
}  // namespace gh
