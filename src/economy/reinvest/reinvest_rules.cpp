/*
 * Turns the counts of reinvests and revealed items into the state of the unlock area, and draws
 * the item to reveal next. MilestoneTable supplies the thresholds that Measure compares with both
 * counts, and Measure asks EarlyUnlockPrice for a price only when the next milestone can be bought
 * early. PickNext builds a fresh SubtractiveRandom from the seed on each call, so no draw position
 * is kept between reveals.
 */
#include "economy/reinvest/reinvest_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace gh {

namespace {
constexpr int32_t kM = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeed = 161803398;
}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  // The absolute value of the smallest int32 does not fit in an int32, so that seed shares the
  // draws of the largest.
  const int32_t magnitude = seed == std::numeric_limits<int32_t>::min() ? kM : std::abs(seed);
  int32_t j = kSeed - magnitude;
  table_[55] = j;
  int32_t k = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so p meets each of 1 to 54 once; slot 55 is already filled and
    // slot 0 stays unused.
    const int p = (21 * i) % 55;
    table_[p] = k;
    k = j - k;
    if (k < 0) k += kM;
    j = table_[p];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i < 56; ++i) {
      table_[i] -= table_[1 + (i + 30) % 55];
      if (table_[i] < 0) table_[i] += kM;
    }
  }
}

int32_t SubtractiveRandom::NextRaw() {
  if (++a_ >= 56) a_ = 1;
  if (++b_ >= 56) b_ = 1;
  int32_t v = table_[a_] - table_[b_];
  // Keeps the result below kM, which in turn keeps Next below count.
  if (v == kM) v = kM - 1;
  if (v < 0) v += kM;
  table_[a_] = v;
  return v;
}

int SubtractiveRandom::Next(int count) {
  const double scale = 1.0 / kM;
  return static_cast<int>(NextRaw() * scale * count);
}

std::vector<int> ReinvestRules::MilestoneTable(int count) {
  std::vector<int> table;
  if (count <= 0) return table;
  int last = 0;
  float sum = 0, divisor = 1;
  for (int n = 1; n <= 100000; ++n) {
    // Gaps widen as divisor grows (the table opens 1, 2, 3, 4, 5, 6, 8, 10), and this test caps
    // them at 11.
    bool milestone = n - last > 10;
    if (!milestone) {
      sum = sum + 13.0f / divisor;
      milestone = sum >= 4;
    }
    if (milestone) {
      table.push_back(n);
      if (static_cast<int>(table.size()) == count) break;
      last = n;
      sum = 0;
      divisor = divisor + 0.2344f;
    }
    divisor = divisor + 0.2f;
  }
  return table;
}

ReinvestRules::Progress ReinvestRules::Measure(const std::vector<int>& table, int reinvests, int revealed) {
  Progress p;
  int lastUsed = -1, stop = -1;
  // With milestones 1, 2, 3, 4, 5, 6, 8, 10 and nine reinvests, seven reveals stop the walk at 10
  // with last 8, gap 2 and fill 0.5; six reveals stop it at 8, whose item is due.
  for (int at = 0; at < static_cast<int>(table.size()); ++at) {
    if (reinvests >= table[static_cast<size_t>(at)]) {
      ++p.passed;
      if (revealed >= p.passed) {
        lastUsed = at;
        continue;
      }
      p.due = true;
    }
    stop = at;
    break;
  }
  if (stop < 0 && !table.empty()) stop = lastUsed = static_cast<int>(table.size()) - 1;
  p.last = lastUsed >= 0 ? table[static_cast<size_t>(lastUsed)] : 0;
  p.next = stop >= 0 ? table[static_cast<size_t>(stop)] : 0;
  p.gap = p.next - p.last;
  p.done = reinvests - p.last;
  p.shown = std::min(p.done, p.gap);
  const int count = static_cast<int>(table.size());
  const bool all = revealed >= count;
  p.fill = all || p.gap <= 0 ? 1.0f : static_cast<float>(p.shown) / static_cast<float>(p.gap);
  if (p.passed == 0)
    p.state = State::Locked;
  else if (all)
    p.state = State::AllRevealed;
  else if (p.due)
    p.state = State::RevealDue;
  else
    p.state = State::EarlyUnlock;
  if (p.state == State::EarlyUnlock) {
    p.price = EarlyUnlockPrice(p.gap, p.fill);
    p.gain = p.next - reinvests;
  }
  return p;
}

int64_t ReinvestRules::EarlyUnlockPrice(int gap, float fill) {
  const float whole = static_cast<float>(25 * gap + 125);
  // A gap of 2 half done: 175 less 87.5 leaves 87.5, charged as 88.
  const float share = fill * whole;
  const float left = whole - share;
  return static_cast<int64_t>(std::nearbyint(left));  // halves to the even neighbour
}

int64_t ReinvestRules::ReinvestsToTokens(int ri) {
  if (ri < 0) return 1;
  if (ri == 0) return 0;
  // A running sum of the triangle numbers 1, 3, 6 ... up to that of ri + 1.
  double tokens = 0, triangle = 0;
  for (int k = 1; k <= ri + 1; ++k) {
    triangle += k;
    tokens += triangle;
  }
  return static_cast<int64_t>(std::llround(tokens));
}

int ReinvestRules::PickNext(int32_t seed, const std::vector<bool>& unlocked) {
  const int count = static_cast<int>(unlocked.size());
  if (count == 0) return -1;
  SubtractiveRandom random(seed);
  // Each call replays the same draws and passes over revealed rows: if they begin 3, 3, 0, the
  // first reveal is row 3 and the second row 0. A different row count changes the order.
  for (int draw = 0; draw < 10000; ++draw) {
    const int at = random.Next(count);
    if (!unlocked[static_cast<size_t>(at)]) return at;
  }
  return -1;
}

}  // namespace gh
