// The scripted tasks. The task system takes the first four as the tutorial and makes every later task at run time as
// a row of this class; the rest of the sheet is never reached. Every cell is text.
#pragma once

#include <array>
#include <string>

#include "data/design_table.h"
#include "data/tasks/db_tasks_sheet.h"

namespace gh {

struct DB_TasksColumns {
  std::string _ID;  // the task number, equal to the key's
  std::string _Description;
  std::string _Coins;  // reward code: empty or "CoinTier1"
  std::string _Hb;     // Veriduvi reward as a whole number, or empty
  std::string _Tutorial;
  std::string _Instructions;  // typed in the tutorial window when the task starts
  std::string _RewardText1;
  std::string _RewardText2;

  static constexpr auto Columns() {
    using C = DesignColumn<DB_TasksColumns>;
    return std::array{
        C{"ID", &DB_TasksColumns::_ID},
        C{"Description", &DB_TasksColumns::_Description},
        C{"Coins", &DB_TasksColumns::_Coins},
        C{"Hb", &DB_TasksColumns::_Hb},
        C{"Tutorial", &DB_TasksColumns::_Tutorial},
        C{"Instructions", &DB_TasksColumns::_Instructions},
        C{"RewardText1", &DB_TasksColumns::_RewardText1},
        C{"RewardText2", &DB_TasksColumns::_RewardText2},
    };
  }
};

class DB_TasksRow final : public DesignRow<DB_TasksColumns> {
 public:
  using DesignRow::DesignRow;
};

class DB_Tasks final : public DesignTable<DB_Tasks, DB_TasksRow, DB_TasksSheet> {};

}  // namespace gh
