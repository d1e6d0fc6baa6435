// Each achievement and each investment names its icon in the design tables; the page shows nothing where that name
// has no drawing. This lists every row whose icon no art source makes, so that none is forgotten.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art_sources.h"
#include "data/achievements/db_achievements.h"
#include "data/investments/db_investments.h"

namespace gh {
namespace {

// "ID_<n> <what the row is>: <icon>" for each row whose icon is not among the names; the page looks icons up by
// their exact name, so a first animation frame does not count.
template <typename Table, typename Title>
std::vector<std::string> RowsLackingIcons(const Table& table, const std::set<std::string>& ui, Title title) {
  std::vector<std::string> lacking;
  for (const auto& row : table.Rows)
    if (!ui.contains(row._IconName))
      lacking.push_back("ID_" + std::to_string(row._ID) + " " + title(row) + ": " + row._IconName);
  return lacking;
}

std::vector<std::string> AchievementsLacking(const std::set<std::string>& ui) {
  return RowsLackingIcons(DB_Achievements::Instance(), ui, [](const DB_AchievementsRow& row) { return row._Name1; });
}

std::vector<std::string> InvestmentsLacking(const std::set<std::string>& ui) {
  return RowsLackingIcons(DB_Investments::Instance(), ui, [](const DB_InvestmentsRow& row) { return row._Name; });
}

TEST(TableIconArt, EveryAchievementAndInvestmentHasItsIconDrawn) {
  const SpriteNames names = BakedNames();
  const std::set<std::string>& ui = names.at("ui");
  EXPECT_EQ(AchievementsLacking(ui), std::vector<std::string>{});
  EXPECT_EQ(InvestmentsLacking(ui), std::vector<std::string>{});
}

TEST(TableIconArt, ARowWhoseIconIsNotDrawnIsListed) {
  std::set<std::string> ui = BakedNames().at("ui");
  ui.erase("AI_Era4_Hardcore!");
  ui.erase("II_Era2_TheWheel");
  ui.insert("II_Era3_CommPins00");  // a frame is not the sprite the row names
  ui.erase("II_Era3_CommPins");
  EXPECT_EQ(AchievementsLacking(ui),
            (std::vector<std::string>{"ID_46 Round Thinker: II_Era2_TheWheel", "ID_92 Tap to Talk: II_Era3_CommPins",
                                      "ID_172 Hardcore!: AI_Era4_Hardcore!"}));
  EXPECT_EQ(InvestmentsLacking(ui).size(), 2u);
}

}  // namespace
}  // namespace gh
