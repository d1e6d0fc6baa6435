// The arithmetic of reinvesting, apart from any screen: the reinvest counts at which the era's reward items become
// due, where the player stands between two of them, what revealing the next one early costs, and the seeded draw
// that decides which item comes next. Saves of every device reveal in the same order, so the generator and the
// 32-bit sums below are kept exactly as they are.
#pragma once

#include <cstdint>
#include <vector>

namespace gh {

// Knuth's subtractive generator: the same seed gives the same draws on every machine.
class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t seed);
  // The next raw value, in [0, 2147483647).
  int32_t NextRaw();
  // The next index in [0, count).
  int Next(int count);

 private:
  int32_t table_[56] = {};
  int a_ = 0, b_ = 21;
};

struct ReinvestRules {
  // Where the unlock area stands.
  enum class State { Locked, AllRevealed, RevealDue, EarlyUnlock };

  // The reinvest counts at which the first, second ... of `count` reward items become due.
  static std::vector<int> MilestoneTable(int count);

  // Where R reinvests and U revealed items stand against the table.
  struct Progress {
    int passed = 0;    // milestones reached, counted until one that is reached but not yet revealed
    bool due = false;  // a milestone is reached whose item is not revealed
    int last = 0;      // the milestone of the last item revealed (0 before any)
    int next = 0;      // the milestone being worked towards, or the one that is due
    int gap = 0;       // next - last
    int done = 0;      // R - last
    int shown = 0;     // min(done, gap): what the progress bar shows
    float fill = 1;    // shown / gap; full once every item is revealed
    State state = State::Locked;
    int64_t price = 0;  // Deraravuv to reveal early (EarlyUnlock only)
    int gain = 0;       // reinvests an early reveal adds (EarlyUnlock only)
  };
  static Progress Measure(const std::vector<int>& table, int reinvests, int revealed);

  // Deraravuv for revealing the next item early: 25 per reinvest of the gap and 125 more, less the share done.
  static int64_t EarlyUnlockPrice(int gap, float fill);

  // (ri + 1)(ri + 2)(ri + 3) / 6 for ri > 0: 4, 10, 20, 35 ...; 0 for none and 1 for a negative count.
  static int64_t ReinvestsToTokens(int ri);

  // The row the seeded draw reveals next: the first of up to 10000 draws that lands on a row still hidden, or -1.
  static int PickNext(int32_t seed, const std::vector<bool>& unlocked);
};

}  // namespace gh
