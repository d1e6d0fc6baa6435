// Short texts picked by a type name: the character's idle, tap, event and time-travel comments, the reward e-mails
// (sender in Line, body in Line2), the reminder notifications and a few single lines. Speech lines go through the
// game-text step when shown ("%name%", a leading "%%"); e-mails and notifications are shown as they stand.
#pragma once

#include <array>
#include <string>

#include "data/design_table.h"
#include "data/misc_lines/db_misc_lines_sheet.h"

namespace gh {

struct DB_MiscLinesColumns {
  int _Num = 0;
  int _Era = 0;       // 0 every era, 1 to 4 one era
  std::string _Type;  // the reader's type name, compared exactly
  std::string _Line;
  std::string _Line2;  // an e-mail's body; empty on every other row

  static constexpr auto Columns() {
    using C = DesignColumn<DB_MiscLinesColumns>;
    using R = DB_MiscLinesColumns;
    return std::array{
        C{"Num", &R::_Num}, C{"Era", &R::_Era}, C{"Type", &R::_Type}, C{"Line", &R::_Line}, C{"Line2", &R::_Line2},
    };
  }
};

class DB_MiscLinesRow final : public DesignRow<DB_MiscLinesColumns> {
 public:
  using DesignRow::DesignRow;
};

// Built on first use and shared, unchanged, for the rest of the run.
class DB_MiscLines final : public DesignTable<DB_MiscLines, DB_MiscLinesRow, DB_MiscLinesSheet> {};

}  // namespace gh
