// The game's achievements: one row per achievement with up to five tiers, each tier with its title, points and
// threshold. The achievement logic lists the rows of the current era and of era 0; saved progress is kept under each
// row's ID, so an ID never changes meaning.
#pragma once

#include <array>
#include <string>

#include "data/achievements/db_achievements_sheet.h"
#include "data/design_table.h"

namespace gh {

struct DB_AchievementsColumns {
  int _ID = 0;               // equal to the row's position + 1 and to the number in its key
  int _Era = 0;              // 1 to 4 one era, 0 every era, 999 none
  int _Level = 0;            // INV: the investment's level; NUM: the order within the era; else 0
  std::string _Type;         // an AchievementType name
  std::string _Description;  // may hold one "{0}" placeholder for the threshold
  std::string _Bonus;        // coin bonus in percent: "0", one number for the last tier, or one per tier
  std::string _IconName;
  std::string _Hidden;  // "X" for a secret achievement
  std::string _Hint;
  // Tier titles; the tiers are Name1 and the unbroken run of non-empty titles after it, up to Name5.
  std::string _Name1, _Name2, _Name3, _Name4, _Name5, _Name6, _Name7;
  int _Points1 = 0, _Points2 = 0, _Points3 = 0, _Points4 = 0, _Points5 = 0, _Points6 = 0, _Points7 = 0;
  int _GameCenter = 0;  // Points1 to Points5 added up
  // Thresholds stay text: a balance threshold runs past every integer type.
  std::string _Required1, _Required2, _Required3, _Required4, _Required5, _Required6, _Required7;

  static constexpr auto Columns() {
    using C = DesignColumn<DB_AchievementsColumns>;
    using R = DB_AchievementsColumns;
    return std::array{
        C{"ID", &R::_ID},
        C{"Era", &R::_Era},
        C{"Level", &R::_Level},
        C{"Type", &R::_Type},
        C{"Description", &R::_Description},
        C{"Bonus", &R::_Bonus},
        C{"IconName", &R::_IconName},
        C{"Hidden", &R::_Hidden},
        C{"Hint", &R::_Hint},
        C{"Name1", &R::_Name1},
        C{"Name2", &R::_Name2},
        C{"Name3", &R::_Name3},
        C{"Name4", &R::_Name4},
        C{"Name5", &R::_Name5},
        C{"Name6", &R::_Name6},
        C{"Name7", &R::_Name7},
        C{"Points1", &R::_Points1},
        C{"Points2", &R::_Points2},
        C{"Points3", &R::_Points3},
        C{"Points4", &R::_Points4},
        C{"Points5", &R::_Points5},
        C{"Points6", &R::_Points6},
        C{"Points7", &R::_Points7},
        C{"GameCenter", &R::_GameCenter},
        C{"Required1", &R::_Required1},
        C{"Required2", &R::_Required2},
        C{"Required3", &R::_Required3},
        C{"Required4", &R::_Required4},
        C{"Required5", &R::_Required5},
        C{"Required6", &R::_Required6},
        C{"Required7", &R::_Required7},
    };
  }
};

class DB_AchievementsRow final : public DesignRow<DB_AchievementsColumns> {
 public:
  using DesignRow::DesignRow;
};

// Built on first use and shared, unchanged, for the rest of the run.
class DB_Achievements final : public DesignTable<DB_Achievements, DB_AchievementsRow, DB_AchievementsSheet> {};

}  // namespace gh
