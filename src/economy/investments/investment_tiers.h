// How far an investment's quantity has come along the tiers of the investment achievement of its level: the row's
// progress bar and its "7/10" text. The thresholds are the achievement's own (1, 5, 10, 25, 50 for most); an
// investment whose level has no such achievement counts as one whose next tier is 1.
#pragma once

#include <span>

#include "core/game_era.h"

namespace gh {

struct InvestmentTiers {
  int last = 0;  // the threshold of the tier reached last, 0 before the first
  int next = 1;  // the threshold of the tier still to reach
  bool atMax = false;

  // The share of the way from the last tier to the next one, 0 for nothing owned and 1 once every tier is reached.
  float Fill(int qty) const;

  static InvestmentTiers FromThresholds(std::span<const int> thresholds, int qty);
  // The tiers of the investment achievement of that level in that era's achievements.
  static InvestmentTiers Of(GameEra era, int level, int qty);
};

}  // namespace gh
