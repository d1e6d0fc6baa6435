/*
 * Turns an achievement's design row into tiers and then answers questions about progress, saved
 * state and display text. SetFromRow comes first: it resets the progress and sets the row ID and
 * tier count that LoadState relies on. The current tier, tierUnlocked, counts from 1 with 0 for
 * none, so tier-indexed arrays are read at tier minus 1. Unreadable cells, saved tiers out of
 * range and descriptions that fail to format all fall back to a plain value instead of stopping
 * the game.
 */
#include "goals/achievements/achievement_model.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/d.h"
#include "core/my_settings.h"
#include "data/achievements/db_achievements.h"
#include "engine/base/composite_format.h"

namespace gh {

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The number must fill the whole trimmed cell: " 10 " reads 10, while "10x", an empty cell or a
// value too large for T reads 0. from_chars ignores the locale, so the decimal mark is a point
// everywhere.
template <class T>
T ParseWhole(std::string_view cell) {
  cell = Trim(cell);
  T value{};
  auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  return error == std::errc() && end == cell.data() + cell.size() ? value : T{};
}

// Percents as the page writes them: 5, 10, 2.5.
std::string Percent(float value) { return Format("{0}", value); }

}  // namespace

int AchievementTierTotal(const DB_AchievementsRow& row) {
  int total = 1;
  for (const std::string* name : {&row._Name2, &row._Name3, &row._Name4, &row._Name5}) {
    // Stops at the first gap: with names 2, 3 and 5 filled and 4 empty, the total is 3.
    if (name->empty()) break;
    ++total;
  }
  return total;
}

std::vector<float> AchievementBonuses(std::string_view cell, int tierTotal) {
  std::vector<float> values;
  while (true) {
    // On the last piece there is no comma and substr takes all that is left. An empty cell thus
    // still yields one value, 0.
    const size_t comma = cell.find(',');
    values.push_back(ParseWhole<float>(cell.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    cell.remove_prefix(comma + 1);
  }
  // Pads in front so that the lone value lands on the last tier: "20" on three tiers becomes 0, 0,
  // 20.
  if (values.size() == 1 && tierTotal > 1) values.insert(values.begin(), static_cast<size_t>(tierTotal - 1), 0.f);
  return values;
}

int AchievementRequiredInt(std::string_view cell) { return ParseWhole<int>(cell); }

double AchievementRequiredDouble(std::string_view cell) { return ParseWhole<double>(cell); }

void AchievementModel::SetFromRow(const DB_AchievementsRow& source, int id, bool counterOnly) {
  // Only the address is kept, so the row has to outlive the model.
  row = &source;
  rowID = id;
  type = EnumParse<AchievementType>(source._Type).value_or(AchievementType::none);
  if (type == AchievementType::none) D::LogE("Achievement {0}: unknown type \"{1}\"", id, source._Type);
  level = source._Level;
  tierTotal = AchievementTierTotal(source);
  tierUnlocked = 0;
  isUnlocked = false;
  Names = {source._Name1, source._Name2, source._Name3, source._Name4, source._Name5};
  Points = {source._Points1, source._Points2, source._Points3, source._Points4, source._Points5};
  pointsTotal = 0;
  for (int points : Points) pointsTotal += points;
  RequiredStrings = {source._Required1, source._Required2, source._Required3, source._Required4, source._Required5};
  RequiredInts = {};
  // A NUM row has a single threshold, held as a double. Its RequiredInts stay 0, so NextRequired
  // is of no use for this type.
  if (type == AchievementType::NUM) {
    biRequired = AchievementRequiredDouble(source._Required1);
  } else {
    for (size_t i = 0; i < RequiredStrings.size(); ++i) RequiredInts[i] = AchievementRequiredInt(RequiredStrings[i]);
  }
  // A counter leaves here, with isHidden, RewardBonuses and hasBonus as they were before the call.
  if (counterOnly) return;
  std::string hidden = source._Hidden;
  for (char& c : hidden) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  isHidden = hidden == "X";
  RewardBonuses = AchievementBonuses(source._Bonus, tierTotal);
  hasBonus = false;
  for (float bonus : RewardBonuses) hasBonus = hasBonus || bonus > 0;
}

float AchievementModel::CurrentBonus() const {
  // With bonuses 5, 10, 20 and tier 2 reached, index 1 gives 10. Bonuses do not add up across
  // tiers.
  const int index = tierUnlocked - 1;
  return index >= 0 && index < static_cast<int>(RewardBonuses.size()) ? RewardBonuses[static_cast<size_t>(index)] : 0;
}

int AchievementModel::PointsReached() const {
  int sum = 0;
  for (int i = 0; i < tierUnlocked && i < kMaxTiers; ++i) sum += Points[static_cast<size_t>(i)];
  return sum;
}

const std::string& AchievementModel::TitleReached() const {
  // Static, because the method returns a reference that must stay valid after it ends.
  static const std::string kNone;
  return tierUnlocked > 0 && tierUnlocked <= kMaxTiers ? Names[static_cast<size_t>(tierUnlocked - 1)] : kNone;
}

std::string AchievementModel::LegacyPlayerPrefPrefix() const { return Format("{0}-{1}-", EnumName(type), level); }

// The row number is set again before each access, so that every key is read for this row. The
// present values of isUnlocked and tierUnlocked serve as defaults.
bool AchievementModel::LoadState() {
  const std::string prefix = LegacyPlayerPrefPrefix();
  MySettings::dbID() = rowID;
  isUnlocked = MySettings::LoadMigratePP(prefix + "u", SaveKeys::achvUnlocked, isUnlocked ? 1 : 0) != 0;
  MySettings::dbID() = rowID;
  tierUnlocked = MySettings::LoadMigratePP(prefix + "t", SaveKeys::achvTierUnlocked, tierUnlocked);
  MySettings::dbID() = rowID;
  const bool alert = MySettings::LoadMigratePP(prefix + "alert", SaveKeys::achvAlertOn, 0) != 0;
  // The design may have fewer tiers than the save: tier 4 of 3 would index past the thresholds in
  // use. Only the model is reset here; the saved keys stay as they are.
  if (tierUnlocked < 0 || tierUnlocked > tierTotal || (isUnlocked && tierUnlocked == 0)) {
    D::LogW("Achievement {0}: saved tier {1} of {2} is out of range, so it starts again locked", rowID, tierUnlocked,
            tierTotal);
    tierUnlocked = 0;
    isUnlocked = false;
    return false;
  }
  // A reached tier counts as unlocked even if the saved flag says otherwise.
  isUnlocked = isUnlocked || tierUnlocked > 0;
  return alert;
}

void AchievementModel::SaveState(bool alertOn) const {
  MySettings::dbID() = rowID;
  MySettings::Save(SaveKeys::achvUnlocked, isUnlocked ? 1 : 0);
  MySettings::dbID() = rowID;
  MySettings::Save(SaveKeys::achvTierUnlocked, tierUnlocked);
  MySettings::dbID() = rowID;
  MySettings::Save(SaveKeys::achvAlertOn, alertOn ? 1 : 0);
}

// ---- Texts ----

std::string AchievementFillDescription(const AchievementModel& mi, int required) {
  if (!mi.row) return {};
  const std::string& text = mi.row->_Description;
  try {
    return Format(text, required);
  } catch (const FormatError&) {
    // A faulty placeholder in the design text shows the raw text instead of letting the error out.
    return text;
  }
}

std::string AchievementDescription(const AchievementModel& mi) {
  if (!mi.row) return {};
  if (mi.type == AchievementType::NUM) {
    try {
      // Uses the cell as written, not the double, so a huge balance keeps the wording of the
      // design.
      return Format(mi.row->_Description, mi.RequiredStrings[0]);
    } catch (const FormatError&) {
      return mi.row->_Description;
    }
  }
  if (mi.tierTotal <= 1) return mi.row->_Description;
  // With thresholds 10, 25, 50 and one tier reached, the text is filled with 25.
  if (mi.HasTiersLeft()) return "Next Tier: " + AchievementFillDescription(mi, mi.NextRequired());
  return "COMPLETED: " + AchievementFillDescription(mi, mi.RequiredInts[static_cast<size_t>(mi.tierTotal - 1)]);
}

std::string AchievementPointsText(const AchievementModel& mi) {
  const int reached = mi.PointsReached();
  // With points 10, 20, 30 and two tiers reached this gives "Points 30/60".
  const char* word = mi.tierUnlocked > 0 && reached >= 100 ? "Pts" : "Points";
  return Format("{0} {1}/{2}", word, reached, mi.pointsTotal);
}

std::string AchievementRewardText(const AchievementModel& mi, bool eraWide) {
  const char* word = eraWide ? "Bonus" : "Era Bonus";
  auto bonusOf = [&](int tier) {
    return tier >= 1 && tier <= static_cast<int>(mi.RewardBonuses.size())
               ? mi.RewardBonuses[static_cast<size_t>(tier - 1)]
               : 0.f;
  };
  const float current = mi.CurrentBonus();
  // The default is the very next tier, held at the last one so that the index stays in range.
  int next = std::min(mi.tierUnlocked + 1, mi.tierTotal);
  if (mi.tierTotal > 1) {
    // Skips tiers that pay nothing. For bonuses 0, 0, 20 and no tier reached, next becomes 3 and
    // the text promises 20% at tier 3.
    for (int tier = mi.tierUnlocked + 1; tier <= mi.tierTotal; ++tier)
      if (bonusOf(tier) != 0) {
        next = tier;
        break;
      }
  }
  const float nextValue = bonusOf(next);
  if (mi.IsComplete()) return Format("[00FF00]+{0}% {1}", Percent(current), word);
  if (mi.tierTotal == 1) return Format("[AAAAAA]+{0}% {1} When Complete", Percent(bonusOf(1)), word);
  // With bonuses 5, 10, 20 and tier 1 reached: "+5% Current (+10% @ Tier 2)".
  if (current != 0)
    return Format("[00FF00]+{0}% Current (+{1}% @ Tier {2})", Percent(current), Percent(nextValue), next);
  return Format("[AAAAAA]+{0}% {2} @ Tier {1}", Percent(nextValue), next, word);
}

}  // namespace gh
