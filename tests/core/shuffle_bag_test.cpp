/*
 * Draws from ShuffleBag with seeded generators and checks the rule that each run of Count() draws
 * returns every ticket exactly once. The order inside a run can vary with the seed, so the larger
 * bag is compared by counts per run, while two single tickets are checked against one exact
 * sequence.
 */
#include "core/shuffle_bag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

namespace gh {
namespace {

TEST(ShuffleBag, TwoSingleTicketsAlternateInPairs) {
  std::mt19937 seeds(1);
  ShuffleBag<std::string> bag(seeds);
  bag.Add("A", 1);
  bag.Add("B", 1);
  std::string drawn;
  for (int draw = 0; draw < 8; ++draw) drawn += bag.Next();
  EXPECT_EQ(drawn, "ABBAABBA");
}

TEST(ShuffleBag, EveryRunReturnsEachTicketOnceAndNeverStartsWithTheLastAdded) {
  for (uint32_t seed = 0; seed < 50; ++seed) {
    std::mt19937 seeds(seed);
    ShuffleBag<char> bag(seeds);
    bag.Add('A', 2);
    bag.Add('B', 1);
    EXPECT_EQ(bag.Next(), 'A') << seed;  // the B at the cursor cannot be drawn first

    ShuffleBag<int> odds(seeds);
    odds.Add(1, 5);
    odds.Add(2, 3);
    odds.Add(3, 1);
    for (int run = 0; run < 4; ++run) {
      std::map<int, int> counts;
      // Count() is 5 + 3 + 1 = 9 tickets, so nine draws make one whole run and the next pass
      // starts on a fresh one.
      for (size_t draw = 0; draw < odds.Count(); ++draw) ++counts[odds.Next()];
      EXPECT_EQ(counts, (std::map<int, int>{{1, 5}, {2, 3}, {3, 1}})) << "seed " << seed << " run " << run;
    }
  }
}

TEST(ShuffleBag, RefusesNoTicketsAndDrawsFromNothing) {
  std::mt19937 seeds(1);
  ShuffleBag<int> bag(seeds);
  EXPECT_THROW(bag.Next(), std::out_of_range);
  EXPECT_THROW(bag.Add(1, 0), std::invalid_argument);
  // The refused Add left nothing behind.
  EXPECT_EQ(bag.Count(), 0u);
}

TEST(ShuffleBag, TheSameSeedGivesTheSameDraws) {
  auto draws = [](uint32_t seed) {
    std::mt19937 seeds(seed);
    ShuffleBag<int> bag(seeds);
    for (int item = 0; item < 10; ++item) bag.Add(item, 1);
    std::vector<int> drawn;
    // Thirty draws from ten tickets cover three full runs.
    for (int draw = 0; draw < 30; ++draw) drawn.push_back(bag.Next());
    return drawn;
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
}

}  // namespace
}  // namespace gh
