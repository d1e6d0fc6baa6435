// The headlines of the news ticker, by era and by the room the player lives in: rooms 1 to 4 are each era's own, from
// the starting room up, and room 5 is the arcade room that serves every era. The ticker shows the lines of exactly the
// current era and room, each through the game-text step.
#pragma once

#include <array>
#include <string>

#include "data/design_table.h"
#include "data/news_ticker/db_news_ticker_sheet.h"

namespace gh {

struct DB_NewsTickerColumns {
  int _Num = 0;
  int _Era = 0;
  int _Room = 0;
  std::string _Line;

  static constexpr auto Columns() {
    using C = DesignColumn<DB_NewsTickerColumns>;
    using R = DB_NewsTickerColumns;
    return std::array{C{"Num", &R::_Num}, C{"Era", &R::_Era}, C{"Room", &R::_Room}, C{"Line", &R::_Line}};
  }
};

class DB_NewsTickerRow final : public DesignRow<DB_NewsTickerColumns> {
 public:
  using DesignRow::DesignRow;
};

// Built on first use and shared, unchanged, for the rest of the run.
class DB_NewsTicker final : public DesignTable<DB_NewsTicker, DB_NewsTickerRow, DB_NewsTickerSheet> {};

}  // namespace gh
