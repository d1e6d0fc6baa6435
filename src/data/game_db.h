// The run-time catalogues of the era being played, built from the design tables: the era's 25 investments with their
// prices, incomes and Veriduvi upgrade costs, the room items usable in the era, and the ladder of mining-software
// versions with the tap value and price of each. Built at start-up and again after every era change; the economy
// reads these lists. The formulas are pure functions of the tables and the era, so they can be checked on their own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_era.h"
#include "data/investment_entry.h"
#include "data/software_entry.h"
#include "data/upgrade_entry.h"
#include "data/upgrade_slot.h"

namespace gh {

class DB_Investments;
class DB_RoomUpgrades;

class GameDB {
 public:
  // What the game database needs from the running game.
  class Host {
   public:
    virtual ~Host() = default;
    // Reads the saved era into the era manager (EraManager::Init).
    virtual void EraInit() = 0;
    virtual GameEra CurrentEra() const = 0;
    // The developer switch that takes every era's room items into the list (GameVars::DebugEditorMode).
    virtual bool DebugEditorMode() const = 0;
    // An era change drops the entries: the room objects built for one go with it.
    virtual void DestroyBuiltObjects(UpgradeEntry& entry) = 0;
  };

  explicit GameDB(Host& host) : host_(host) {}

  // False until DBInit has finished; screens read no list before.
  bool isReady = false;

  std::vector<InvestmentEntry> _dbInvestments;  // level 1 first
  std::vector<UpgradeEntry> _dbUpgrade;         // in table order
  std::vector<SoftwareEntry> _dbVersions;       // an entry's id is its index
  const DB_Investments* _gDBInvestments = nullptr;
  const DB_RoomUpgrades* _gDBUpgrades = nullptr;

  // Once at start-up, before any saved value is loaded into the entries.
  void DBInit();
  // After the era manager has switched to the new era. Entries of the old era are gone afterwards.
  void OnEraChange();

  // Price factor of an era's investments: the 32-bit values of 1.1, 1.15 and 1.05, 1 for Modern and any other era.
  static double EraPriceFactor(GameEra era);
  // Appends the era's investments in table order.
  static void CreateInvestments(GameEra era, const DB_Investments& table, std::vector<InvestmentEntry>& investments);
  // Appends the room items usable in the era and, from its ladder rows, the software versions. Needs the era's
  // investments: each tier costs and taps after the investment of its level.
  static void CreateUpgrades(GameEra era, const DB_RoomUpgrades& table, bool debugEditorMode,
                             const std::vector<InvestmentEntry>& investments, std::vector<UpgradeEntry>& upgrades,
                             std::vector<SoftwareEntry>& versions);
  // Appends the tier of a ladder level and, unless it is the last, the two versions that climb to the next one.
  static void SoftwareAddTier(SoftwareEntry se, int level, bool isLast, const std::vector<InvestmentEntry>& investments,
                              std::vector<SoftwareEntry>& versions);
  // The version 0.3 above se, a step of biVal and biPrice further; id is its place in the ladder.
  static SoftwareEntry SoftwareNextVersion(const SoftwareEntry& se, double biVal, double biPrice, int id);
  // Percent that an unlocked reward item of this slot adds to the coin multiplier.
  static float GetItemBonus(UpgradeSlot slot);
  // Prices and values look round: below 1000 the fraction is cut, above three significant digits are kept.

  // The first line of the miscellaneous-lines table of exactly that type with a non-empty text, of any era.
  template <class Lines>
  static auto Misc_GetRow(const Lines& lines, std::string_view typeName) -> decltype(&lines.Rows.front()) {
    for (const auto& row : lines.Rows) {
      if (!row._Line.empty() && row._Type == typeName) return &row;
    }
    return nullptr;
  }
  // The texts of all such lines, in table order.
  template <class Lines>
  static std::vector<std::string> Misc_GetRows(const Lines& lines, std::string_view typeName) {
    std::vector<std::string> texts;
    for (const auto& row : lines.Rows) {
      if (!row._Line.empty() && row._Type == typeName) texts.push_back(row._Line);
    }
    return texts;
  }
  // The text of Misc_GetRow, or null when there is none.
  template <class Lines>
  static const std::string* Misc_GetString(const Lines& lines, std::string_view typeName) {
    auto row = Misc_GetRow(lines, typeName);
    return row ? &row->_Line : nullptr;
  }

 private:
  void Build();

  Host& host_;
};

}  // namespace gh
