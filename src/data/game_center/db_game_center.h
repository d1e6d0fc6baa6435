// The leaderboards and achievements that the game reports to the phone platforms' game services, with the
// identifiers each platform knows them by. The game-service client picks a row by Type, Era and TYPEID, and maps a
// service identifier back to its row by GoogleID. The boxes and mining-taps boards share one identifier across the
// four eras, so their scores from every era land on the same board.
#pragma once

#include <array>
#include <string>

#include "data/design_table.h"
#include "data/game_center/db_game_center_sheet.h"

namespace gh {

struct DB_GameCenterColumns {
  int _ID = 0;
  int _Era = 0;         // 1 to 4 one era, 0 every era, 999 none
  std::string _TYPEID;  // a MyLeaderboards name for a board, an AchievementType name for an achievement
  std::string _Type;    // "Leaderboard" or "Achievement"
  std::string _Name;
  std::string _Description;
  std::string _LBSuffix;
  std::string _LBFormat;
  int _Points = 0;
  // The identifiers are issued per published app; the sheet holds the defaults of a local deployment.
  std::string _AppleID;
  std::string _GoogleID;  // the one the game sends
  std::string _AmazonID;

  static constexpr auto Columns() {
    using C = DesignColumn<DB_GameCenterColumns>;
    using R = DB_GameCenterColumns;
    return std::array{
        C{"ID", &R::_ID},
        C{"Era", &R::_Era},
        C{"TYPEID", &R::_TYPEID},
        C{"Type", &R::_Type},
        C{"Name", &R::_Name},
        C{"Description", &R::_Description},
        C{"LBSuffix", &R::_LBSuffix},
        C{"LBFormat", &R::_LBFormat},
        C{"Points", &R::_Points},
        C{"AppleID", &R::_AppleID},
        C{"GoogleID", &R::_GoogleID},
        C{"AmazonID", &R::_AmazonID},
    };
  }
};

class DB_GameCenterRow final : public DesignRow<DB_GameCenterColumns> {
 public:
  using DesignRow::DesignRow;
};

// Built on first use and shared, unchanged, for the rest of the run.
class DB_GameCenter final : public DesignTable<DB_GameCenter, DB_GameCenterRow, DB_GameCenterSheet> {};

}  // namespace gh
