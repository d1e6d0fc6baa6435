/*
 * Places a quantity among the thresholds of an achievement. Of finds the achievement row by type,
 * level and era, turns its texts into numbers and passes them to FromThresholds, which picks the
 * two thresholds around the quantity; Fill then turns these into a share. Fill expects the same
 * quantity the tiers were made from.
 */
#include "economy/investments/investment_tiers.h"

#include <charconv>
#include <vector>

#include "data/achievements/db_achievements.h"

namespace gh {

namespace {

constexpr int kMaxTiers = 5;

// Text that does not start with a number, or a number too large for int, counts as 0.
int ParseThreshold(const std::string& text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

// The tiers are Name1 and the unbroken run of named ones after it.
std::vector<int> Thresholds(const DB_AchievementsRow& row) {
  const std::string* names[kMaxTiers] = {&row._Name1, &row._Name2, &row._Name3, &row._Name4, &row._Name5};
  const std::string* required[kMaxTiers] = {&row._Required1, &row._Required2, &row._Required3, &row._Required4,
                                            &row._Required5};
  std::vector<int> thresholds;
  for (int i = 0; i < kMaxTiers && !names[i]->empty(); ++i) thresholds.push_back(ParseThreshold(*required[i]));
  return thresholds;
}

}  // namespace

float InvestmentTiers::Fill(int qty) const {
  if (atMax) return 1;
  if (qty == 0) return 0;
  return static_cast<float>(qty - last) / static_cast<float>(next - last);
}

InvestmentTiers InvestmentTiers::FromThresholds(std::span<const int> thresholds, int qty) {
  InvestmentTiers tiers;
  if (thresholds.empty()) return tiers;
  // With thresholds 1, 5, 10 and a quantity of 7, two are reached: last is 5, next is 10 and Fill
  // gives 2/5 = 0.4.
  size_t reached = 0;
  while (reached < thresholds.size() && qty >= thresholds[reached]) ++reached;
  if (reached == thresholds.size()) {
    tiers.atMax = true;
    tiers.last = tiers.next = thresholds.back();
    return tiers;
  }
  tiers.last = reached == 0 ? 0 : thresholds[reached - 1];
  tiers.next = thresholds[reached];
  return tiers;
}

InvestmentTiers InvestmentTiers::Of(GameEra era, int level, int qty) {
  for (const DB_AchievementsRow& row : DB_Achievements::Instance().Rows) {
    if (row._Type != "INV" || row._Level != level) continue;
    // A row with era 0 fits any era; the first fitting row in table order wins.
    if (row._Era != static_cast<int>(era) && row._Era != 0) continue;
    std::vector<int> thresholds = Thresholds(row);
    return FromThresholds(thresholds, qty);
  }
  return {};
}

}  // namespace gh
