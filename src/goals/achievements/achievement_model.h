// One achievement as the rules see it: its design row read into tiers (titles, points, thresholds and the coin
// bonus of each tier) and how far the player has come. A visible row of the Achievements page carries one with its
// saved state; the Investments page's tier counters are bare ones that are never saved. The pure rules that read a
// model (the bonus it pays, the texts of its detail panel) live beside it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/achievements/achievement_type.h"

namespace gh {

class DB_AchievementsRow;

struct AchievementModel {
  static constexpr int kMaxTiers = 5;

  const DB_AchievementsRow* row = nullptr;  // the table lives for the whole run
  int rowID = 0;                            // the row's ID: the row number of its saved keys
  AchievementType type = AchievementType::none;
  int level = 0;
  int tierTotal = 1;
  int tierUnlocked = 0;
  bool isUnlocked = false;
  bool isHidden = false;
  std::array<std::string, kMaxTiers> Names;
  std::array<int, kMaxTiers> Points{};
  int pointsTotal = 0;
  std::array<std::string, kMaxTiers> RequiredStrings;
  std::array<int, kMaxTiers> RequiredInts{};
  double biRequired = 0;             // NUM only: balances beyond any int
  std::vector<float> RewardBonuses;  // percent per tier, index tier - 1
  bool hasBonus = false;

  // Reads the row. A counter keeps to what the Investments page needs and leaves the bonus alone.
  void SetFromRow(const DB_AchievementsRow& source, int id, bool counterOnly);
  // An Investments-page counter of an INV row: the tiers only, at tier 0, never loaded nor saved.
  void SetInvestEntry(const DB_AchievementsRow& source, int id) { SetFromRow(source, id, true); }

  bool HasTiersLeft() const { return tierUnlocked < tierTotal; }
  bool IsComplete() const { return tierUnlocked >= tierTotal; }
  // The threshold of the next tier; 0 once every tier is reached.
  int NextRequired() const { return HasTiersLeft() ? RequiredInts[static_cast<size_t>(tierUnlocked)] : 0; }
  // The bonus percent of the tier reached, 0 before the first.
  float CurrentBonus() const;
  // Points of the tiers reached.
  int PointsReached() const;
  // The title of the tier reached, "" before the first.
  const std::string& TitleReached() const;

  // "{type}-{level}-": the start of the older version's preference names of this achievement.
  std::string LegacyPlayerPrefPrefix() const;
  // Loads isUnlocked and tierUnlocked (moving older preferences over once) and returns whether the alert shows. A
  // saved tier outside 0..tierTotal, or an unlocked row at tier 0, loads as locked.
  bool LoadState();
  // Saves the three row keys.
  void SaveState(bool alertOn) const;
};

// ---- Rules of the design cells ----

// 1 plus each of Name2 to Name5 that is filled, counting up to the first empty one.
int AchievementTierTotal(const DB_AchievementsRow& row);
// The bonus cell split at "," and read as invariant floats; a lone value on a row of several tiers belongs to the
// last tier. A piece that does not read counts 0.
std::vector<float> AchievementBonuses(std::string_view cell, int tierTotal);
// A whole number, or 0 when the cell is not one.
int AchievementRequiredInt(std::string_view cell);
double AchievementRequiredDouble(std::string_view cell);

// ---- Texts of the Achievements page ----

// The coin-bonus line under the details of a row that pays one. eraWide: the row counts in every era.
std::string AchievementRewardText(const AchievementModel& mi, bool eraWide);
// The detail panel's description: "Next Tier: ..." or "COMPLETED: ..." for rows of several tiers.
std::string AchievementDescription(const AchievementModel& mi);
// "{0} {1}/{2}": the points of the tiers reached over all the row's points, with "Pts" from 100 points.
std::string AchievementPointsText(const AchievementModel& mi);
// The row's description with its threshold filled in; a description that does not format stays as written.
std::string AchievementFillDescription(const AchievementModel& mi, int required);

}  // namespace gh
