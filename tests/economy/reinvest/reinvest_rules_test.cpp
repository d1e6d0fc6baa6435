// The reinvest arithmetic: the milestone table, the seeded reveal order and the early-unlock prices.
#include <gtest/gtest.h>

#include <vector>

#include "economy/reinvest/reinvest_rules.h"

namespace gh {
namespace {

using State = ReinvestRules::State;

// The gaps between milestones start at 1 and grow to 11. From the 30th entry on they stay at 11,
// so 137 is followed by 148, 159 and so on.
TEST(ReinvestRules, TheMilestonesWidenAndEndAtTheLengthOfTheList) {
  const std::vector<int> table = ReinvestRules::MilestoneTable(40);
  const std::vector<int> first31 = {1,  2,  3,  4,  5,  6,  8,  10, 12, 14, 16, 19,  22,  25,  28, 32,
                                    36, 40, 45, 50, 55, 61, 67, 74, 81, 89, 97, 106, 116, 126, 137};
  ASSERT_EQ(table.size(), 40u);
  EXPECT_EQ(std::vector<int>(table.begin(), table.begin() + 31), first31);
  for (size_t i = 30; i + 1 < table.size(); ++i) EXPECT_EQ(table[i + 1] - table[i], 11) << "after 126 the gap is 11";
  // Lengths 29, 30 and 31 sit around the point where the widening stops. A shorter table must be a
  // plain prefix of a longer one, ending at 116, 126 and 137.
  for (int count : {29, 30, 31}) EXPECT_EQ(ReinvestRules::MilestoneTable(count).back(), first31[size_t(count - 1)]);
  EXPECT_TRUE(ReinvestRules::MilestoneTable(0).empty());
}

TEST(ReinvestRules, SeedThousandWithThirtyOneRowsRevealsFourSevenTwentyThreeZeroTwentyOne) {
  std::vector<bool> unlocked(31, false);
  std::vector<int> order;
  for (int i = 0; i < 5; ++i) {
    // The seed is the same on every draw, so only the flags set below move the order on. Without
    // that update the five draws would all ask the same question.
    const int next = ReinvestRules::PickNext(1000, unlocked);
    // This has to be fatal, because -1 cast to size_t would index far outside the flags.
    ASSERT_GE(next, 0);
    order.push_back(next);
    unlocked[size_t(next)] = true;
  }
  EXPECT_EQ(order, (std::vector<int>{4, 7, 23, 0, 21}));
  // Once every row is revealed, no draw finds one.
  EXPECT_EQ(ReinvestRules::PickNext(1000, std::vector<bool>(31, true)), -1);
}

TEST(ReinvestRules, TheFirstReinvestMakesARevealDueAndTheRevealOpensTheEarlyUnlock) {
  const std::vector<int> table = ReinvestRules::MilestoneTable(31);
  ReinvestRules::Progress none = ReinvestRules::Measure(table, 0, 0);
  EXPECT_EQ(none.state, State::Locked);
  EXPECT_EQ(none.shown, 0);
  EXPECT_EQ(none.gap, 1);

  EXPECT_EQ(ReinvestRules::Measure(table, 1, 0).state, State::RevealDue);

  // The arguments are the table, the reinvests made and the reveals taken. One reveal taken makes
  // table[1] = 2 the next milestone, one reinvest away.
  ReinvestRules::Progress after = ReinvestRules::Measure(table, 1, 1);
  EXPECT_EQ(after.state, State::EarlyUnlock);
  EXPECT_EQ(after.next, 2);
  EXPECT_EQ(after.gap, 1);
  EXPECT_EQ(after.done, 0);
  EXPECT_EQ(after.price, 150);
  EXPECT_EQ(after.gain, 1);
}

TEST(ReinvestRules, SeventeenReinvestsWithElevenRevealedAreOneThirdOfTheWayToNineteen) {
  // Eleven reveals put the bar between table[10] = 16 and table[11] = 19. One of the three steps
  // is done and two remain, which is the gain.
  const ReinvestRules::Progress p = ReinvestRules::Measure(ReinvestRules::MilestoneTable(31), 17, 11);
  EXPECT_EQ(p.state, State::EarlyUnlock);
  EXPECT_EQ(p.last, 16);
  EXPECT_EQ(p.next, 19);
  EXPECT_EQ(p.gap, 3);
  EXPECT_EQ(p.shown, 1);
  EXPECT_FLOAT_EQ(p.fill, 1.0f / 3);
  EXPECT_EQ(p.price, 133);
  EXPECT_EQ(p.gain, 2);
}

// The expected prices fit 125 + 25 * gap, scaled by the share still to do. Gap 4 with 2 done gives
// 225 * 0.5 = 112.5, which goes to 112, while gap 2 with 1 done gives 87.5, which goes to 88.
TEST(ReinvestRules, PricesFallWithTheShareDoneAndHalvesGoToEven) {
  struct Case {
    int gap, done;
    int64_t price;
  };
  for (const Case& c : {Case{2, 0, 175}, Case{2, 1, 88}, Case{4, 0, 225}, Case{4, 1, 169}, Case{4, 2, 112},
                        Case{4, 3, 56}, Case{10, 1, 338}, Case{11, 0, 400}})
    EXPECT_EQ(ReinvestRules::EarlyUnlockPrice(c.gap, float(c.done) / float(c.gap)), c.price)
        << "gap " << c.gap << " done " << c.done;
}

TEST(ReinvestRules, ARevealOwedStaysDueUntilItIsTakenAndEverythingRevealedFillsTheBar) {
  const std::vector<int> table = ReinvestRules::MilestoneTable(3);  // 1, 2, 3
  // Three reinvests and only one reveal: the second item is owed.
  ReinvestRules::Progress owed = ReinvestRules::Measure(table, 3, 1);
  EXPECT_EQ(owed.state, State::RevealDue);
  // The next milestone follows the reveals taken, not the reinvests, so it stays at 2 although 3
  // has been reached.
  EXPECT_EQ(owed.next, 2);
  ReinvestRules::Progress all = ReinvestRules::Measure(table, 5, 3);
  EXPECT_EQ(all.state, State::AllRevealed);
  EXPECT_FLOAT_EQ(all.fill, 1);
}

// For ri from 1 up the value is (ri + 1)(ri + 2)(ri + 3) / 6, so 2 gives 3 * 4 * 5 / 6 = 10. Zero
// gives 0 where that formula would give 1, and -3 gives 1.
TEST(ReinvestRules, TokensAreTheTetrahedralNumbers) {
  EXPECT_EQ(ReinvestRules::ReinvestsToTokens(-3), 1);
  EXPECT_EQ(ReinvestRules::ReinvestsToTokens(0), 0);
  const int64_t expected[] = {4, 10, 20, 35, 56};
  for (int ri = 1; ri <= 5; ++ri) EXPECT_EQ(ReinvestRules::ReinvestsToTokens(ri), expected[ri - 1]);
}

}  // namespace
}  // namespace gh
