// The investments of every era, 25 per era in level order. Only names and lines are stored: prices and incomes follow
// from the level, and the game database computes them.
#pragma once

#include <array>
#include <string>

#include "data/design_table.h"
#include "data/investments/db_investments_sheet.h"

namespace gh {

struct DB_InvestmentsColumns {
  int _ID = 0;  // 25 x (Era - 1) + Level; per-row saved state is stored under it
  int _Era = 0;
  int _Level = 0;  // the investment's rank in its era, 1..25
  std::string _Name;
  std::string _IconName;
  std::string _FlavorLine;  // what the character says on buying the first unit
  std::string _NewsLine;

  static constexpr auto Columns() {
    using C = DesignColumn<DB_InvestmentsColumns>;
    using R = DB_InvestmentsColumns;
    return std::array{
        C{"ID", &R::_ID},
        C{"Era", &R::_Era},
        C{"Level", &R::_Level},
        C{"Name", &R::_Name},
        C{"IconName", &R::_IconName},
        C{"FlavorLine", &R::_FlavorLine},
        C{"NewsLine", &R::_NewsLine},
    };
  }
};

class DB_InvestmentsRow final : public DesignRow<DB_InvestmentsColumns> {
 public:
  using DesignRow::DesignRow;
};

class DB_Investments final : public DesignTable<DB_Investments, DB_InvestmentsRow, DB_InvestmentsSheet> {};

}  // namespace gh
