// The texts of the random card events: for each era and event type three headlines, and on the first of the three
// the character's line about them, which the card events carry over to the other two.
#pragma once

#include <array>
#include <string>

#include "data/design_table.h"
#include "data/random_events/db_random_events_sheet.h"

namespace gh {

struct DB_RandomEventsColumns {
  int _Num = 0;
  int _Era = 0;       // the era whose card events the row serves, 1 to 4
  std::string _Type;  // a RandomEventType name
  std::string _EventText;
  std::string _CharacterResponse;  // set on the first row of each group of three

  static constexpr auto Columns() {
    using C = DesignColumn<DB_RandomEventsColumns>;
    using R = DB_RandomEventsColumns;
    return std::array{
        C{"Num", &R::_Num},
        C{"Era", &R::_Era},
        C{"Type", &R::_Type},
        C{"EventText", &R::_EventText},
        C{"CharacterResponse", &R::_CharacterResponse},
    };
  }
};

class DB_RandomEventsRow final : public DesignRow<DB_RandomEventsColumns> {
 public:
  using DesignRow::DesignRow;
};

// Built on first use and shared, unchanged, for the rest of the run.
class DB_RandomEvents final : public DesignTable<DB_RandomEvents, DB_RandomEventsRow, DB_RandomEventsSheet> {};

}  // namespace gh
