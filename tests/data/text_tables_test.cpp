// The shipped achievement, game-service, line, card-event and headline sheets held to the rules their readers rely
// on: row counts and order, tiers and thresholds, placeholders and markers, and the cells that are fixed by design.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/achievements/achievement_type.h"
#include "data/achievements/db_achievements.h"
#include "data/design_cell.h"
#include "data/design_sheet.h"
#include "data/game_center/db_game_center.h"
#include "data/game_center/my_leaderboards.h"
#include "data/game_db.h"
#include "data/investments/db_investments.h"
#include "data/misc_lines/db_misc_lines.h"
#include "data/news_ticker/db_news_ticker.h"
#include "data/random_events/db_random_events.h"
#include "data/random_events/random_event_type.h"

namespace gh {
namespace {

// Searches the enum's name table from the front and returns the value of the first exact match. An
// unknown name gives nullopt, which the callers turn into a test failure for a misspelt type cell.
template <class E>
std::optional<E> MemberNamed(std::string_view name) {
  for (const auto& [value, member] : EnumTable<E>::entries) {
    if (member == name) return value;
  }
  return std::nullopt;
}

// Returns views into text and copies nothing, so the sheet has to outlive the result. Blank lines
// are dropped: "a\n\nb" gives two lines.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // find returns npos when no line break is left; taking the smaller of it and the size makes
    // the rest of the text the last line.
    size_t end = std::min(text.find('\n'), text.size());
    if (end > 0) lines.push_back(text.substr(0, end));
    // The line break is removed with its line. The bound matters for a last line without a break,
    // where end + 1 would go past the text.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// Unlike SplitLines this keeps empty pieces, because a blank cell still holds its column's place:
// "a\t\tb" gives three cells, and an empty line gives one.
std::vector<std::string_view> SplitCells(std::string_view line) {
  std::vector<std::string_view> cells;
  for (;;) {
    size_t end = line.find('\t');
    // When no tab is left, end is npos and substr takes the whole rest, so the last cell is stored
    // before the loop returns.
    cells.push_back(line.substr(0, end));
    if (end == std::string_view::npos) return cells;
    line.remove_prefix(end + 1);
  }
}

// Every row is keyed "ID_" and its number, every cell reads back exactly as the sheet writes it (so no number failed
// to convert and no text carries blanks at its ends), and the sheet's columns are the table's, in order.
template <class Table>
void ExpectSheetReadsBack(const Table& table, std::string_view sheet, size_t rowCount) {
  using Row = typename decltype(table.Rows)::value_type;
  std::vector<std::string_view> lines = SplitLines(sheet);
  // The extra line is the header. These size checks are ASSERTs because the loops below index by
  // them; a failure leaves this helper only, and the next sheet is still tested.
  ASSERT_EQ(lines.size(), rowCount + 1);
  ASSERT_EQ(table.Rows.size(), rowCount);
  std::vector<std::string_view> header = SplitCells(lines[0]);
  ASSERT_EQ(header.size(), static_cast<size_t>(Row::kLength) + 1);
  EXPECT_EQ(header[0], "key");
  // The sheet starts with a key column that is not part of the row, so column c of the table is
  // cell c + 1 of the sheet. The same shift is used for the data cells.
  for (int c = 0; c < Row::kLength; ++c) EXPECT_EQ(header[c + 1], Row::Columns()[c].name);
  for (size_t i = 0; i < rowCount; ++i) {
    std::string key = "ID_" + std::to_string(i + 1);
    const Row& row = table.Rows[i];
    EXPECT_EQ(table.rowNames[i], key);
    // Comparing addresses shows that the lookup returns the table's own row, and so that the key
    // leads back to index i and not to a duplicate.
    EXPECT_EQ(table.GetRow(key), &row);
    EXPECT_EQ(row[0], std::to_string(i + 1)) << key;
    std::vector<std::string_view> cells = SplitCells(lines[i + 1]);
    ASSERT_EQ(cells.size(), header.size()) << key;
    EXPECT_EQ(cells[0], key);
    for (int c = 0; c < Row::kLength; ++c) {
      // The sheet's cell is unescaped before the comparison, since row[c] holds the text as the
      // game reads it and not as the sheet stores it.
      EXPECT_EQ(row[c], DesignSheet::Unescape(cells[c + 1])) << key << " " << header[c + 1];
    }
  }
}

// The row counts are written out so that a row added or lost is noticed here, even if sheet and
// table still agree.
TEST(TextTables, EverySheetReadsBackAsWritten) {
  ExpectSheetReadsBack(DB_Achievements::Instance(), DB_AchievementsSheet::Text(), 172);
  ExpectSheetReadsBack(DB_GameCenter::Instance(), DB_GameCenterSheet::Text(), 37);
  ExpectSheetReadsBack(DB_MiscLines::Instance(), DB_MiscLinesSheet::Text(), 192);
  ExpectSheetReadsBack(DB_RandomEvents::Instance(), DB_RandomEventsSheet::Text(), 87);
  ExpectSheetReadsBack(DB_NewsTicker::Instance(), DB_NewsTickerSheet::Text(), 97);
}

// ---- Achievements ----

std::vector<std::string> Titles(const DB_AchievementsRow& row) {
  std::vector<std::string> titles = {row._Name1};
  // Tier titles must be filled without a gap. The first blank name ends the list, so a title after
  // it would not be counted as a tier. Name1 is taken even when blank, and Name6 and Name7 are
  // checked on their own.
  for (const std::string* name : {&row._Name2, &row._Name3, &row._Name4, &row._Name5}) {
    if (name->empty()) break;
    titles.push_back(*name);
  }
  return titles;
}

std::vector<std::string> Thresholds(const DB_AchievementsRow& row) {
  // Kept as text and with the blanks included, because the test looks at which cells are filled,
  // and some balances are too large for an integer type.
  return {row._Required1, row._Required2, row._Required3, row._Required4, row._Required5};
}

std::vector<int> Points(const DB_AchievementsRow& row) {
  return {row._Points1, row._Points2, row._Points3, row._Points4, row._Points5};
}

TEST(AchievementTable, RowsFollowTheLayout) {
  struct Block {
    int first, last, era;
    std::string_view type;
  };
  // The table as runs of ids with one era and one type. MAXUPGR has era 999 in each of its four
  // rows, which is none of the eras 1 to 4.
  const Block layout[] = {
      {1, 25, 1, "INV"},        {26, 26, 1, "MINEVER"},     {27, 27, 0, "MINETAPS"},  {28, 28, 0, "TAPFAST"},
      {29, 29, 999, "MAXUPGR"}, {30, 30, 1, "MAXBAL"},      {31, 31, 0, "LUCKY"},     {32, 32, 1, "BUYX"},
      {33, 33, 0, "BOXES"},     {34, 34, 0, "LOSE5"},       {35, 41, 1, "NUM"},       {42, 42, 1, "MOVEDT"},
      {43, 43, 1, "ULESS50"},   {44, 44, 1, "RESETX"},      {45, 45, 1, "STARTER"},   {46, 70, 2, "INV"},
      {71, 71, 2, "MINEVER"},   {72, 72, 999, "MAXUPGR"},   {73, 73, 2, "MAXBAL"},    {74, 74, 2, "BUYX"},
      {75, 83, 2, "NUM"},       {84, 84, 2, "MOVEDT"},      {85, 85, 2, "ULESS50"},   {86, 86, 2, "RESETX"},
      {87, 87, 2, "STARTER"},   {88, 112, 3, "INV"},        {113, 113, 3, "MINEVER"}, {114, 114, 999, "MAXUPGR"},
      {115, 115, 3, "MAXBAL"},  {116, 116, 3, "BUYX"},      {117, 125, 3, "NUM"},     {126, 126, 3, "MOVEDT"},
      {127, 127, 3, "ULESS50"}, {128, 128, 3, "RESETX"},    {129, 129, 3, "STARTER"}, {130, 154, 4, "INV"},
      {155, 155, 4, "MINEVER"}, {156, 156, 999, "MAXUPGR"}, {157, 157, 4, "MAXBAL"},  {158, 158, 4, "BUYX"},
      {159, 167, 4, "NUM"},     {168, 168, 4, "MOVEDT"},    {169, 169, 4, "ULESS50"}, {170, 170, 4, "RESETX"},
      {171, 171, 4, "STARTER"}, {172, 172, 4, "MAXBAL99"},
  };
  const auto& rows = DB_Achievements::Instance().Rows;
  int next = 1;
  for (const Block& block : layout) {
    // Each run has to start right after the one before, so this list can have neither a gap nor an
    // overlap. Row 46, for example, must follow the run that ends at 45.
    ASSERT_EQ(block.first, next);
    for (int id = block.first; id <= block.last; ++id) {
      const DB_AchievementsRow& row = rows[id - 1];
      // Only these two types number their rows. The level restarts with each run, so row 46, the
      // first INV row of era 2, has level 1 again.
      bool leveled = block.type == "INV" || block.type == "NUM";
      EXPECT_EQ(row._Era, block.era) << id;
      EXPECT_EQ(row._Type, block.type) << id;
      EXPECT_EQ(row._Level, leveled ? id - block.first + 1 : 0) << id;
      EXPECT_TRUE(MemberNamed<AchievementType>(row._Type).has_value()) << id;
    }
    next = block.last + 1;
  }
  // One past the last id, so the layout covers all 172 rows.
  EXPECT_EQ(next, 173);
}

TEST(AchievementTable, TiersThresholdsPointsAndBonuses) {
  // Types that are not listed have a single tier.
  const std::map<std::string, size_t> tiersByType = {{"INV", 5},  {"MINEVER", 3}, {"MINETAPS", 5},
                                                     {"BUYX", 5}, {"BOXES", 5},   {"RESETX", 5}};
  // LOSE5 and NUM have a single tier and still need a threshold, which is why this set is kept
  // apart from the tier counts.
  const std::set<std::string> counted = {"INV", "MINEVER", "MINETAPS", "BUYX", "BOXES", "LOSE5", "NUM", "RESETX"};
  const std::set<std::string> secret = {"NUM", "LUCKY", "LOSE5", "MAXBAL99"};
  std::map<std::string, int> bonusForms;
  for (const DB_AchievementsRow& row : DB_Achievements::Instance().Rows) {
    SCOPED_TRACE("ID_" + std::to_string(row._ID));
    size_t tiers = Titles(row).size();
    auto expectedTiers = tiersByType.find(row._Type);
    EXPECT_EQ(tiers, expectedTiers == tiersByType.end() ? 1u : expectedTiers->second);

    // Thresholds: one per tier on the rows that count something, none on the others.
    std::vector<std::string> required = Thresholds(row);
    size_t thresholdCount = counted.contains(row._Type) ? tiers : 0;
    for (size_t t = 0; t < required.size(); ++t) {
      // The filled cells must come first and without a gap. A MINEVER row with three tiers fills
      // Required1 to Required3 and leaves the other two blank.
      EXPECT_EQ(!required[t].empty(), t < thresholdCount) << "Required" << t + 1;
      if (required[t].empty()) continue;
      if (row._Type == "NUM") {
        // Balances are read as doubles because the largest has 29 digits. Checking that end stands
        // on the closing zero makes sure the whole cell was a number.
        char* end = nullptr;
        double balance = std::strtod(required[t].c_str(), &end);
        EXPECT_TRUE(*end == '\0' && balance > 0) << required[t];
      } else {
        int32_t value = 0;
        // from_chars reports a value that does not fit 32 bits as an error and stops at the first
        // foreign character. The test asks for no error and for a stop at the very end of the
        // cell.
        auto [stop, error] = std::from_chars(required[t].data(), required[t].data() + required[t].size(), value);
        EXPECT_TRUE(error == std::errc() && stop == required[t].data() + required[t].size() && value > 0)
            << required[t];
      }
    }

    std::vector<int> points = Points(row);
    int total = 0;
    for (size_t t = 0; t < points.size(); ++t) {
      // Points go with tiers one to one: a tier without points fails, and so do points beyond the
      // last tier.
      EXPECT_EQ(points[t] > 0, t < tiers) << "Points" << t + 1;
      total += points[t];
    }
    // Only the five regular tiers count. An investment row with 1, 1, 1, 1, 1 has a total of 5,
    // although Points6 and Points7 hold 1 each.
    EXPECT_EQ(row._GameCenter, total);

    // A single bonus belongs to the last tier; a list has one entry per tier.
    size_t parts = 1 + std::count(row._Bonus.begin(), row._Bonus.end(), ',');
    EXPECT_TRUE(parts == 1 || parts == tiers) << row._Bonus;
    std::string_view rest = row._Bonus;
    for (size_t p = 0; p < parts; ++p) {
      std::string_view part = rest.substr(0, rest.find(','));
      std::optional<float> percent = DesignCell::ParseFloat(part);
      // The optional is tested first, so a part that is not a number fails the check without being
      // read.
      EXPECT_TRUE(percent && *percent >= 0) << row._Bonus;
      // Drops the part and its comma. The last part has no comma behind it, so the length is held
      // to what is left.
      rest.remove_prefix(std::min(part.size() + 1, rest.size()));
    }
    // Counts how often each spelling of the bonus cell occurs, for the comparison after the loop.
    ++bonusForms[row._Bonus];

    // The list fills the placeholder with a threshold: the next tier's, or a balance as written.
    size_t placeholders = 0;
    // Looks for "{0" without the closing brace, so that a placeholder with a number format, such
    // as {0:#,###0}, is counted as well.
    for (size_t at = row._Description.find("{0"); at != std::string::npos; at = row._Description.find("{0", at + 1)) {
      ++placeholders;
    }
    EXPECT_FALSE(row._Description.empty());
    // LOSE5 has a threshold but one tier and a fixed description, so it must have no placeholder.
    EXPECT_EQ(placeholders, tiers > 1 || row._Type == "NUM" ? 1u : 0u) << row._Description;

    EXPECT_EQ(row._Hidden, secret.contains(row._Type) ? "X" : "");
    // A hint belongs to a hidden row only. A hidden row without a hint is let through.
    if (row._Hidden.empty()) {
      EXPECT_EQ(row._Hint, "");
    }

    bool inv = row._Type == "INV";
    // The sixth and seventh tiers are filled on investment rows alone, with the same text, points
    // and thresholds in each. Titles, Thresholds and Points leave them out.
    EXPECT_EQ(row._Name6, inv ? "TBD" : "");
    EXPECT_EQ(row._Name7, inv ? "TBD" : "");
    EXPECT_EQ(row._Points6, inv ? 1 : 0);
    EXPECT_EQ(row._Points7, inv ? 1 : 0);
    EXPECT_EQ(row._Required6, inv ? "100" : "");
    EXPECT_EQ(row._Required7, inv ? "200" : "");
    if (inv) {
      EXPECT_EQ(required, (std::vector<std::string>{"1", "5", "10", "25", "50"}));
    }
  }
  // The counts add up to the 172 rows. Level 23 of the four eras accounts for the four rows with
  // "5", and level 25 for the four with "0,0,5,10,15".
  const std::map<std::string, int> expectedForms = {{"0", 134},        {"10", 10},          {"20", 6},         {"5", 4},
                                                    {"0,0,0,5,10", 8}, {"0,5,10,20,40", 6}, {"0,0,5,10,15", 4}};
  EXPECT_EQ(bonusForms, expectedForms);
}

TEST(AchievementTable, InvestmentRowsFollowTheirInvestment) {
  const auto& investments = DB_Investments::Instance().Rows;
  struct Tier {
    int firstLevel, lastLevel;
    std::vector<int> points;
    std::string bonus;
  };
  // The level ranges join up from 1 to 25, so each investment row meets exactly one entry, and the
  // same entry applies in each era.
  const Tier tiers[] = {
      {1, 10, {1, 1, 1, 1, 1}, "0"},
      {11, 15, {1, 1, 2, 2, 4}, "0"},
      {16, 20, {1, 2, 3, 4, 5}, "0"},
      {21, 22, {1, 2, 3, 4, 10}, "0"},
      {23, 23, {1, 2, 3, 4, 10}, "5"},
      {24, 24, {1, 2, 3, 4, 10}, "0,0,0,5,10"},
      {25, 25, {1, 2, 3, 4, 20}, "0,0,5,10,15"},
  };
  int inv = 0;
  for (const DB_AchievementsRow& row : DB_Achievements::Instance().Rows) {
    if (row._Type != "INV") continue;
    ++inv;
    // The partner is found by era and level, not by id, because the two tables number their rows
    // differently: achievement 46 belongs to investment 26.
    auto investment = std::find_if(investments.begin(), investments.end(),
                                   [&](const auto& i) { return i._Era == row._Era && i._Level == row._Level; });
    // An ASSERT, since the lines below read through the iterator and the end iterator must not be
    // read.
    ASSERT_NE(investment, investments.end()) << row._ID;
    EXPECT_EQ(row._Description, "Buy {0} " + investment->_Name);
    EXPECT_EQ(row._IconName, investment->_IconName);
    for (const Tier& tier : tiers) {
      if (row._Level < tier.firstLevel || row._Level > tier.lastLevel) continue;
      EXPECT_EQ(Points(row), tier.points) << row._ID;
      EXPECT_EQ(row._Bonus, tier.bonus) << row._ID;
    }
  }
  // 25 levels in four eras. Without this count the test would also pass if no row had the type
  // INV.
  EXPECT_EQ(inv, 100);
}

TEST(AchievementTable, BalanceThresholdsGrowWithinEachEra) {
  // Holds the last balance seen per era. A missing entry starts at 0, so the first balance of an
  // era only has to be positive, and each later one must be larger than the one before it.
  std::map<int, double> last;
  for (const DB_AchievementsRow& row : DB_Achievements::Instance().Rows) {
    if (row._Type != "NUM") continue;
    double balance = std::strtod(row._Required1.c_str(), nullptr);
    EXPECT_GT(balance, last[row._Era]) << row._ID;
    last[row._Era] = balance;
  }
  // The largest runs past every integer type and is read as a double.
  EXPECT_DOUBLE_EQ(last[4], 1.0314425e28);
  // The double above holds only about 16 digits, so the cell is compared as text too. Index 166 is
  // row ID_167.
  EXPECT_EQ(DB_Achievements::Instance().Rows[166]._Required1, "10314425000000000000000000000");
}

TEST(AchievementTable, TierTitlesAreDistinctShortAndNeverNumbered) {
  // A title is its own name, never a name with a number after it ("Collector II", "Miner 3").
  const std::regex numbered(R"(\s([IVX]+|\d+)$)");
  std::set<std::string> seen;
  for (const DB_AchievementsRow& row : DB_Achievements::Instance().Rows) {
    for (const std::string& title : Titles(row)) {
      // insert returns false in second when the title is already there. The set spans the whole
      // table, so two eras may not share a title either.
      EXPECT_TRUE(seen.insert(title).second) << "used twice: " << title;
      EXPECT_LE(title.size(), 28u) << title;
      // The pattern needs a blank and then nothing but digits or the capitals I, V and X up to the
      // end. "1337 h4x0r" passes because its number stands in front.
      EXPECT_FALSE(std::regex_search(title, numbered)) << title;
    }
  }
  // The sum of the tiers: 100 rows of INV give 500, the other types with several tiers give 62,
  // and the 58 rows with one title complete 620.
  EXPECT_EQ(seen.size(), 620u);
}

TEST(AchievementTable, CellsFixedByDesign) {
  // One cell of the sheet, named by row key and column header. Values are compared as text, so
  // numbers are written here exactly as in the sheet.
  struct Cell {
    std::string_view key, column, value;
  };
  const Cell cells[] = {
      {"ID_13", "Description", "Buy {0} Solar Roads"},
      {"ID_13", "IconName", "IconInv_SolarRoadways"},
      {"ID_13", "Name1", "Dirt Road"},
      {"ID_13", "Name2", "Paved Parkway"},
      {"ID_13", "Name3", "Windmill Freeway"},
      {"ID_13", "Name4", "Solar Parking Lot"},
      {"ID_13", "Name5", "Skyway to the Sun"},
      {"ID_70", "Description", "Buy {0} Evolution 2.0"},
      {"ID_70", "IconName", "II_Era2_Evolution2.0"},
      {"ID_70", "Name1", "Really Bendy Thumb"},
      {"ID_70", "Name2", "Double Spleen"},
      {"ID_70", "Name3", "Extra Appendage"},
      {"ID_70", "Name4", "Laser Vision"},
      {"ID_70", "Name5", "Super Duper Brain"},
      {"ID_70", "Bonus", "0,0,5,10,15"},
      {"ID_23", "Bonus", "5"},
      {"ID_26", "Name1", "Copper Pickaxe"},
      {"ID_26", "Name2", "Iron Auto-drill"},
      {"ID_26", "Name3", "Diamond Excavator"},
      {"ID_26", "Required3", "25"},
      {"ID_71", "Required1", "10"},
      {"ID_27", "Description", "Perform {0:#,###0} Mining Taps"},
      {"ID_27", "Name1", "Amazing ASICs"},
      {"ID_27", "Name2", "Hash Overlord"},
      {"ID_27", "Name3", "Whipped the Block Chain"},
      {"ID_27", "Name4", "Transaction Tycoon"},
      {"ID_27", "Name5", "Grand Emperor of Mining"},
      {"ID_27", "Required5", "800000"},
      {"ID_74", "Name1", "Testing the Waters"},
      {"ID_74", "Name2", "Flexing Some Muscle"},
      {"ID_74", "Name3", "Standing Your Ground"},
      {"ID_74", "Name4", "Asserting Dominance"},
      {"ID_74", "Name5", "Silverback Sultan"},
      {"ID_74", "Required5", "42"},
      {"ID_128", "Name1", "Brand New Bankroll"},
      {"ID_128", "Name2", "Alternate Iteration"},
      {"ID_128", "Name3", "Extra Endowment"},
      {"ID_128", "Name4", "Circular Supply"},
      {"ID_128", "Name5", "Recursive Investing"},
      {"ID_44", "GameCenter", "115"},
      {"ID_35", "Name1", "1337 h4x0r"},
      {"ID_35", "IconName", "Achiev-1337"},
      {"ID_35", "Required1", "1337"},
      {"ID_41", "Name1", "Big Piece of Pi"},
      {"ID_41", "IconName", "Achiev-Pi"},
      {"ID_41", "Hint", "Aim High"},
      {"ID_41", "Required1", "3141592653589793238462643"},
      {"ID_28", "Name1", "Twitchy McSpeedtapper"},
      {"ID_28", "IconName", "Achievment-SpeedTap"},
      {"ID_29", "Name1", "Impeccable Portfolio"},
      {"ID_30", "Name1", "Broke the Game"},
      {"ID_31", "Name1", "Just Plain Lucky"},
      {"ID_31", "Hint", "Patience Is a Virtue"},
      {"ID_31", "Description", "1 in 20,000 Chance to Get This at Any Time"},
      {"ID_34", "Name1", "Sudden Philanthropist"},
      {"ID_34", "Hint", "You Win Some, You Lose Some"},
      {"ID_43", "Name1", "Bitcoin Bourgeoisie"},
      {"ID_84", "Name1", "Branch Hopper"},
      {"ID_84", "Description", "Move to Treetop Estates with No Investments"},
      {"ID_129", "Name1", "Home $weet Home"},
      {"ID_129", "Description", "Reach DorOzevo v.25.0 While Never Leaving Your Starting Shelter"},
      {"ID_168", "IconName", "IU_Era4_RoyalBeanstalkHeights"},
      {"ID_172", "Name1", "Hardcore!"},
      {"ID_172", "IconName", "AI_Era4_Hardcore!"},
      {"ID_172", "Hint", "How hardcore are you?"},
      {"ID_172", "Description", "Reach a Bitcoin Balance of 99.9 Bb"},
      {"ID_157", "Description", "Reach a Bitcoin Balance of 20 Bb"},
      {"ID_167", "Required1", "10314425000000000000000000000"},
  };
  const DB_Achievements& table = DB_Achievements::Instance();
  for (const Cell& cell : cells) {
    const DB_AchievementsRow* row = table.GetRow(cell.key);
    // Stops at a key that the table does not know, as the next line reads through the pointer.
    ASSERT_NE(row, nullptr) << cell.key;
    EXPECT_EQ(row->GetStringData(cell.column), cell.value) << cell.key << " " << cell.column;
  }
  // Column names are exact, and there is no column past the last.
  EXPECT_EQ(table.GetRow(DB_Achievements::rowIds::ID_44).GetStringData("gamecenter"), "");
  EXPECT_EQ(table.GetRow(DB_Achievements::rowIds::ID_44)[31], "");
}

// ---- Game services ----

TEST(GameServiceTable, EachEraFindsOneBoardPerStatisticAndItsAchievements) {
  const auto& rows = DB_GameCenter::Instance().Rows;
  for (int era = 1; era <= 4; ++era) {
    SCOPED_TRACE("era " + std::to_string(era));
    // Walks the enum rather than the rows, so a statistic that has no board in some era is
    // noticed. Counting to exactly 1 also rules out a second board for the same pair.
    for (const auto& entry : EnumTable<MyLeaderboards>::entries) {
      std::string_view name = entry.second;
      EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                              [&](const DB_GameCenterRow& row) {
                                return row._Type == "Leaderboard" && row._Era == era && row._TYPEID == name;
                              }),
                1)
          << name;
    }
    // A multiset keeps repeats, so an achievement that is listed twice for an era does not pass as
    // one.
    std::multiset<std::string> achievements;
    for (const DB_GameCenterRow& row : rows) {
      // Rows with era 0 count for each of the four eras.
      if (row._Type == "Achievement" && (row._Era == era || row._Era == 0)) achievements.insert(row._TYPEID);
    }
    std::multiset<std::string> expected = {"TAPFAST", "MAXBAL", "MOVEDT", "ULESS50", "STARTER"};
    // The portfolio achievements of the first two eras are kept out of every era.
    if (era >= 3) expected.insert("MAXUPGR");
    EXPECT_EQ(achievements, expected);
  }
  // 999 is neither 0 nor an era from 1 to 4, so the filter above passes over these two rows, ID_5
  // and ID_15.
  EXPECT_EQ(rows[4]._Era, 999);
  EXPECT_EQ(rows[14]._Era, 999);
  EXPECT_EQ(rows[3]._Era, 0);
}

TEST(GameServiceTable, IdentifiersAndColumnsOfBoardsAndAchievements) {
  const auto& rows = DB_GameCenter::Instance().Rows;
  const std::regex google("[A-Za-z0-9]{18}");
  const std::regex apple(R"([a-z0-9]+(\.[a-z0-9_]+)+)");
  // The expected suffix for each statistic. It is read with at(), which throws for a name that is
  // not listed, so a new board needs an entry here.
  const std::map<std::string, std::string> suffix = {
      {"BoxesAllTime", "Boxes"}, {"Resets25", "Reinvests"}, {"MiningAllTime", "Taps"}, {"TasksCompleted", "Tasks"}};
  std::set<std::string> googleIds, appleIds;
  for (const DB_GameCenterRow& row : rows) {
    SCOPED_TRACE("ID_" + std::to_string(row._ID));
    bool board = row._Type == "Leaderboard";
    EXPECT_TRUE(board || row._Type == "Achievement");
    if (board) {
      EXPECT_TRUE(MemberNamed<MyLeaderboards>(row._TYPEID).has_value());
      EXPECT_EQ(row._LBSuffix, suffix.at(row._TYPEID));
      EXPECT_EQ(row._LBFormat, "Integer");
      EXPECT_EQ(row._Description, "");
      EXPECT_EQ(row._Points, 0);
    } else {
      EXPECT_TRUE(MemberNamed<AchievementType>(row._TYPEID).has_value());
      EXPECT_EQ(row._LBSuffix, "");
      EXPECT_EQ(row._LBFormat, "");
      EXPECT_TRUE(row._Points == 5 || row._Points == 10 || row._Points == 20);
      EXPECT_FALSE(row._Description.empty());
    }
    // regex_match has to cover the whole text, so an id with a blank or a character too many fails
    // without anchors in the pattern.
    EXPECT_TRUE(std::regex_match(row._GoogleID, google)) << row._GoogleID;
    EXPECT_TRUE(std::regex_match(row._AppleID, apple)) << row._AppleID;
    // The part between the dots tells boards from achievements, so an id pasted into the wrong
    // kind of row is caught.
    EXPECT_NE(row._AppleID.find(board ? ".l." : ".a."), std::string::npos) << row._AppleID;
    EXPECT_EQ(row._AmazonID, "");
    googleIds.insert(row._GoogleID);
    appleIds.insert(row._AppleID);
  }
  // 37 rows give 31 different ids, because two boards are each shared by four rows: 37 - 3 - 3 =
  // 31.
  EXPECT_EQ(googleIds.size(), 31u);
  EXPECT_EQ(appleIds.size(), 31u);
  // The boxes and mining-taps boards collect the scores of every era.
  for (std::vector<int> shared : {std::vector<int>{1, 11, 20, 29}, std::vector<int>{3, 13, 22, 31}}) {
    // The first id of each list is the reference, and the others must repeat both of its
    // identifiers.
    for (int id : shared) {
      EXPECT_EQ(rows[id - 1]._GoogleID, rows[shared[0] - 1]._GoogleID) << id;
      EXPECT_EQ(rows[id - 1]._AppleID, rows[shared[0] - 1]._AppleID) << id;
    }
  }
}

TEST(GameServiceTable, AchievementsCarryTheTitlesOfTheGamesOwn) {
  const auto& own = DB_Achievements::Instance().Rows;
  for (const DB_GameCenterRow& row : DB_GameCenter::Instance().Rows) {
    if (row._Type != "Achievement") continue;
    // Type and first title must match in the same row. The era is left out of the comparison, and
    // only Name1 is looked at, not the titles of higher tiers.
    EXPECT_TRUE(
        std::any_of(own.begin(), own.end(),
                    [&](const DB_AchievementsRow& a) { return a._Type == row._TYPEID && a._Name1 == row._Name; }))
        << row._ID << " " << row._Name;
  }
  EXPECT_EQ(DB_GameCenter::Instance().GetRow("ID_38"), nullptr);
}

// ---- Lines ----

TEST(MiscLinesTable, TypesComeInTheirBlocks) {
  struct Block {
    std::string_view type;
    int era, count;
  };
  // The sheet as runs of rows, in order. The counts add up to its 192 rows.
  std::vector<Block> blocks = {{"Starting", 0, 1},
                               {"Idle", 0, 15},
                               {"ClickChar", 0, 15},
                               {"Notif_TimeUp", 0, 1},
                               {"Notif_FirstReminder", 0, 1},
                               {"Notif_1DayPast", 0, 1},
                               {"Notif_3DayPast", 0, 1},
                               {"Notif_1Week", 0, 1},
                               {"Notif_1Month", 0, 1}};
  for (int era = 1; era <= 4; ++era) blocks.push_back({"EmailReward", era, 13});
  // Good and bad events alternate within each era, so they share a loop, while the e-mails of the
  // four eras stand together and have their own.
  for (int era = 1; era <= 4; ++era) {
    blocks.push_back({"CharGoodEvent", era, 6});
    blocks.push_back({"CharBadEvent", era, 6});
  }
  for (int era = 1; era <= 4; ++era) blocks.push_back({"CharTimeTravel", era, 10});
  blocks.insert(blocks.end(), {{"LocalNotification", 0, 13}, {"WB01_BundleBought", 0, 1}, {"WB01_RoomPack", 0, 1}});

  const auto& rows = DB_MiscLines::Instance().Rows;
  size_t i = 0;
  for (const Block& block : blocks) {
    // i is not reset between blocks. It walks the sheet once, so one row too many or too few
    // shifts the blocks behind it and shows up there.
    for (int n = 0; n < block.count; ++n, ++i) {
      ASSERT_LT(i, rows.size());
      EXPECT_EQ(rows[i]._Type, block.type) << rows[i]._Num;
      EXPECT_EQ(rows[i]._Era, block.era) << rows[i]._Num;
      EXPECT_FALSE(rows[i]._Line.empty()) << rows[i]._Num;
      // Only an e-mail has a body; its Line is the sender.
      EXPECT_EQ(rows[i]._Line2.empty(), block.type != "EmailReward") << rows[i]._Num;
    }
  }
  // Rows left over after the last block would otherwise go unnoticed.
  EXPECT_EQ(i, rows.size());
}

TEST(MiscLinesTable, PlaceholdersAndMarkers) {
  int amounts = 0, hours = 0, marked = 0;
  for (const DB_MiscLinesRow& row : DB_MiscLines::Instance().Rows) {
    SCOPED_TRACE(row._Line);
    bool notification = row._Type == "LocalNotification";
    // A reminder is formatted with the amount in {0} and the hours in {1}; every other line is shown as it stands.
    EXPECT_EQ(row._Line.find("{0}") != std::string::npos, notification);
    // Takes out the two known placeholders. A brace that is still there belongs to something else,
    // such as {2} or a half-written {0, and fails the next check.
    std::string bare = std::regex_replace(row._Line, std::regex(R"(\{[01]\})"), "");
    EXPECT_EQ(bare.find_first_of("{}"), std::string::npos);
    // Adding a bool adds 0 or 1.
    amounts += notification;
    hours += row._Line.find("{1}") != std::string::npos;
    EXPECT_EQ(row._Line.find("%name%"), std::string::npos);
    // Both texts are joined so that one search covers them. It rules out angle and square opening
    // brackets, tabs and line breaks.
    EXPECT_EQ((row._Line + row._Line2).find_first_of("<[\t\n"), std::string::npos);
    if (row._Line.starts_with("%%")) {
      ++marked;
      EXPECT_EQ(row._Type, "CharTimeTravel");
      EXPECT_EQ(row._Era, 4);
    }
  }
  EXPECT_EQ(amounts, 13);
  // Only one reminder names the hours, so a reader cannot count on {1} being there.
  EXPECT_EQ(hours, 1);
  EXPECT_EQ(marked, 1);
}

TEST(MiscLinesTable, LinesFixedByDesign) {
  // The listed lines are found by content and not by row, so moving one within its block does not
  // break this test.
  struct Line {
    std::string_view type;
    int era;
    std::string_view line, line2;
  };
  const Line lines[] = {
      {"Starting", 0, "What a dump. This place could use a few upgrades. Time to earn some cash!", ""},
      {"Idle", 0, "You ok out there, buddy? Need some coffee?", ""},
      {"Idle", 0, "Do you need to be rebooted or something?", ""},
      {"ClickChar", 0, "Just so you know, I don't giggle when poked.", ""},
      {"ClickChar", 0, "Quit it! What are you, a woodpecker?", ""},
      {"Notif_TimeUp", 0,
       "Offline earning time is up! Collect your bitcoins now so you can keep raking in sweet sweet loot.", ""},
      {"EmailReward", 1, "Magical Genie", "Your wish is granted!"},
      {"EmailReward", 2, "Asteroid", "I'll be there soon. Meanwhile, enjoy this."},
      {"EmailReward", 3, "Monkey Cosmonaut", "Banana?"},
      {"EmailReward", 4, "Nice Dragon", "I don't breathe fire, I breathe bonuses."},
      {"CharGoodEvent", 1, "Woot!", ""},
      {"CharGoodEvent", 3, "Meteoric! Or is it meteoroidic?", ""},
      {"CharBadEvent", 1, "Such a bummer.", ""},
      {"CharBadEvent", 3, "Run sadface.exe", ""},
      {"CharTimeTravel", 1, "Hey, where's my in-flight meal?!", ""},
      {"CharTimeTravel", 2, "Smell that fresh pre-industrial ozone air!", ""},
      {"CharTimeTravel", 4, "So that's what that incantation does.", ""},
      {"LocalNotification", 0, "Quick! I found a puppy! Made of {0}!", ""},
      {"LocalNotification", 0,
       "I've been slaving away in the mines for {1} hours to make you {0}. Please come help me!", ""},
      {"WB01_BundleBought", 0, "Retro is so in right now.", ""},
      {"WB01_RoomPack", 0, "80s Arcade", ""},
  };
  const auto& rows = DB_MiscLines::Instance().Rows;
  for (const Line& line : lines) {
    // Type, era and both texts must agree in a single row. A right line under the wrong era fails.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const DB_MiscLinesRow& row) {
      return row._Type == line.type && row._Era == line.era && row._Line == line.line && row._Line2 == line.line2;
    })) << line.line;
  }
}

TEST(MiscLinesTable, ReadersFindTheirLinesByType) {
  const DB_MiscLines& lines = DB_MiscLines::Instance();
  std::vector<std::string> reminders = GameDB::Misc_GetRows(lines, "LocalNotification");
  ASSERT_EQ(reminders.size(), 13u);
  // The reminders come back in sheet order, so the first result is the first row of the block.
  EXPECT_EQ(reminders[0], "Quick! I found a puppy! Made of {0}!");
  EXPECT_EQ(GameDB::Misc_GetRows(lines, "Notif_TimeUp").size(), 1u);
  // The type is matched by case: the rows are called "Idle".
  EXPECT_TRUE(GameDB::Misc_GetRows(lines, "idle").empty());
  ASSERT_NE(GameDB::Misc_GetString(lines, "WB01_RoomPack"), nullptr);
  EXPECT_EQ(*GameDB::Misc_GetString(lines, "WB01_RoomPack"), "80s Arcade");
  // An unknown type gives a null pointer for the single reader and an empty list for the reader of
  // several rows.
  EXPECT_EQ(GameDB::Misc_GetString(lines, "WB02_RoomPack"), nullptr);
}

// ---- Card events ----

TEST(RandomEventTable, ThreeRowsPerEraAndTypeAndOneResponseEach) {
  const auto& rows = DB_RandomEvents::Instance().Rows;
  size_t i = 0;
  for (int era = 1; era <= 4; ++era) {
    // The enum table sets the order of the groups, so the sheet has to list its types in the order
    // of the enum.
    for (const auto& [type, name] : EnumTable<RandomEventType>::entries) {
      // LoseLevel occurs in era 1 only. With seven other types in four eras that makes 4 * 7 + 1 =
      // 29 groups of three, the sheet's 87 rows.
      if (type == RandomEventType::none || (type == RandomEventType::LoseLevel && era != 1)) continue;
      for (int n = 0; n < 3; ++n, ++i) {
        ASSERT_LT(i, rows.size());
        const DB_RandomEventsRow& row = rows[i];
        EXPECT_EQ(row._Era, era) << row._Num;
        EXPECT_EQ(row._Type, name) << row._Num;
        EXPECT_FALSE(row._EventText.empty()) << row._Num;
        // The first row's response serves the whole group of three.
        EXPECT_EQ(row._CharacterResponse.empty(), n > 0) << row._Num;
        for (const std::string* text : {&row._EventText, &row._CharacterResponse}) {
          EXPECT_EQ(text->find_first_of("{}<[\t\n"), std::string::npos) << *text;
          EXPECT_EQ(text->find("%name%"), std::string::npos) << *text;
          // The marker is expected in a single place, the response of the LosePassive group in era
          // 1. The equality also fails if it turns up in another row or in an event text.
          EXPECT_EQ(text->starts_with("%%"),
                    text == &row._CharacterResponse && n == 0 && era == 1 && name == "LosePassive")
              << *text;
        }
      }
    }
  }
  EXPECT_EQ(i, rows.size());
  // The LoseLevel group has this wording in place of a real response. AllTexts skips it by
  // comparing with the same words, so the two must stay equal.
  EXPECT_EQ(rows[0]._CharacterResponse, "not used");
}

TEST(RandomEventTable, TextsFixedByDesign) {
  struct Event {
    int era;
    // An empty response means that only the headline is fixed; the response check is then left
    // out.
    std::string_view type, text, response;
  };
  const Event events[] = {
      {1, "LoseLevel", "A very tiny black hole opens in your computer.", "not used"},
      {1, "LoseLevel", "Aliens did it.", "not used"},
      {1, "LoseMoney", "Numbers temporarily gain sentience and run amok.",
       "Wow, apparently bitcoins CAN disappear between the couch cushions."},
      {1, "LosePassive", "Tachyon particles flood the alpha quadrant.",
       "%%Oh man, my investment advisor would be so bummed. If I had an investment advisor."},
      {1, "GainTap", "Truck carrying energy drinks crashes into the water supply.", ""},
      {2, "GainMoney", "Multiplication sign discovered.", "And just like that, I'm one rock richer."},
      {2, "GainMoney", "Stones rain from the sky. In a good way.", "And just like that, I'm one rock richer."},
      {3, "GainDeraravuv", "A gift from an alternate universe.", "I wonder what veriduvis taste like. Chalk?"},
      {4, "GainPassive", "Magical elf-gnomes are real!", "Magic is real. I believe!"},
  };
  const auto& rows = DB_RandomEvents::Instance().Rows;
  for (const Event& event : events) {
    // Searching by event text alone is enough because no text occurs twice, which a later test
    // checks. Era and type are compared afterwards, so a mistake there gets its own message.
    auto found = std::find_if(rows.begin(), rows.end(),
                              [&](const DB_RandomEventsRow& row) { return row._EventText == event.text; });
    ASSERT_NE(found, rows.end()) << event.text;
    EXPECT_EQ(found->_Era, event.era) << event.text;
    EXPECT_EQ(found->_Type, event.type) << event.text;
    // The response in force is the group's, written on its first row.
    auto first = found;
    while (first->_CharacterResponse.empty()) --first;
    // The walk back cannot leave the table, because row 0 has a response. For a row that is third
    // in its group it takes two steps.
    if (!event.response.empty()) {
      EXPECT_EQ(first->_CharacterResponse, event.response) << event.text;
    }
    // Where the design gives a headline alone, it is not a group's first row.
    if (event.response.empty()) {
      EXPECT_NE(first, found) << event.text;
    }
  }
}

// ---- Headlines ----

TEST(NewsTickerTable, LinesPerEraAndRoomInSheetOrder) {
  struct Block {
    int era, room, count;
  };
  // Rooms 3 and 4 of era 1 come in two runs, and room 5 follows at the very end, so the sheet is
  // not sorted by era. The counts add up to 97.
  const Block blocks[] = {
      {1, 1, 5}, {1, 2, 5}, {1, 3, 5}, {1, 4, 5}, {1, 3, 3}, {1, 4, 3}, {2, 1, 4}, {2, 2, 5}, {2, 3, 6}, {2, 4, 7},
      {3, 1, 4}, {3, 2, 5}, {3, 3, 6}, {3, 4, 7}, {4, 1, 4}, {4, 2, 5}, {4, 3, 6}, {4, 4, 7}, {1, 5, 5},
  };
  // Row numbers of the headlines that start with the marker. The comparison goes both ways, so a
  // marker added or removed elsewhere fails, and inserting a row means renumbering this set.
  const std::set<int> marked = {12, 21, 24, 26, 42, 52, 69, 77, 87};
  const auto& rows = DB_NewsTicker::Instance().Rows;
  size_t i = 0;
  for (const Block& block : blocks) {
    for (int n = 0; n < block.count; ++n, ++i) {
      ASSERT_LT(i, rows.size());
      const DB_NewsTickerRow& row = rows[i];
      EXPECT_EQ(row._Era, block.era) << row._Num;
      EXPECT_EQ(row._Room, block.room) << row._Num;
      EXPECT_FALSE(row._Line.empty()) << row._Num;
      EXPECT_EQ(row._Line.starts_with("%%"), marked.contains(row._Num)) << row._Line;
      EXPECT_EQ(row._Line.find("%name%"), std::string::npos) << row._Line;
      EXPECT_EQ(row._Line.find_first_of("{}<[\t\n"), std::string::npos) << row._Line;
    }
  }
  // Together with the ASSERT in the loop this makes the blocks cover the sheet exactly.
  EXPECT_EQ(i, rows.size());
}

TEST(NewsTickerTable, LinesFixedByDesign) {
  // These lines must stand in the given era and room; their place within the block is open.
  struct Headline {
    int era, room;
    std::string_view line;
  };
  const Headline headlines[] = {
      {1, 1, "Local crime rates have risen. We're not sure by how much because our calculator was stolen."},
      {1, 2, "Today is double XP day in the real world. Step outside and gain a level or two! Watch out for snakes!"},
      {1, 3,
       "%%Prototype for a personal forcefield shown at electronics expo. Designer nearly suffocates because he forgot "
       "to poke air holes in it."},
      {1, 5,
       "Cryptocurrency market update for arcade tokens. Values accurate as of 0.3 nanoseconds ago: ATRI +0.4%, QBRT "
       "+1.2%, MRIO -0.8%, GLGA -0.1%"},
      {2, 1,
       "Marauding dinosaur herds causing the things in your home to fall off the shelf? Secure your valuables with "
       "Tarr, the all-natural glue made just for you!"},
      {4, 3,
       "The caverns leading through the Endless Dark Underworld are closed until further notice. Hikers who wish to "
       "visit the Falls of Eternal Destitution must take the Elevator of Pain. We apologize for any inconvenience."},
  };
  const auto& rows = DB_NewsTicker::Instance().Rows;
  for (const Headline& headline : headlines) {
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const DB_NewsTickerRow& row) {
      return row._Era == headline.era && row._Room == headline.room && row._Line == headline.line;
    })) << headline.line;
  }
  // Index 25 is row 26, which is in the set of marked rows above.
  EXPECT_TRUE(rows[25]._Line.starts_with("%%Man found on shore"));
  // Quotation marks inside a headline come through the sheet untouched.
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](const DB_NewsTickerRow& row) { return row._Line.find('"') != std::string::npos; }));
}

// ---- Across the text tables ----

struct Text {
  // A view into the table's own string. It stays valid because the tables are shared instances
  // that outlive each test.
  std::string_view text;
  bool spoken;  // shown through the game-text step, which rewrites male words for a female character
  // Compared with size(), so the limit is in bytes.
  size_t maxLength;
};

// A speech bubble holds about as much as an investment's flavour line; a headline scrolls and may run longer.
constexpr size_t kSpeech = 107, kHeadline = 290, kNotice = 120;

std::vector<Text> AllTexts() {
  // Only these types pass through the game-text step. A new type that the character speaks has to
  // be added here, or its lines are held to the longer limit and skip the check on male words.
  const std::set<std::string> spokenTypes = {"Starting",     "Idle",           "ClickChar",        "CharGoodEvent",
                                             "CharBadEvent", "CharTimeTravel", "WB01_BundleBought"};
  std::vector<Text> texts;
  // The loops take rows by reference. A copy would be gone after each turn and leave the stored
  // views pointing at nothing.
  for (const DB_MiscLinesRow& row : DB_MiscLines::Instance().Rows) {
    bool spoken = spokenTypes.contains(row._Type);
    texts.push_back({row._Line, spoken, spoken ? kSpeech : kNotice});
    // The body of an e-mail counts as a plain notice. Empty cells are left out, since they would
    // be reported as repeats.
    if (!row._Line2.empty()) texts.push_back({row._Line2, false, kNotice});
  }
  for (const DB_RandomEventsRow& row : DB_RandomEvents::Instance().Rows) {
    texts.push_back({row._EventText, false, kNotice});
    // Two of the three rows in a group have no response, and the unused group has the words "not
    // used"; neither is a text to be measured.
    if (!row._CharacterResponse.empty() && row._CharacterResponse != "not used") {
      texts.push_back({row._CharacterResponse, true, kSpeech});
    }
  }
  for (const DB_NewsTickerRow& row : DB_NewsTicker::Instance().Rows) texts.push_back({row._Line, true, kHeadline});
  return texts;
}

TEST(TextTables, NoLineIsUsedTwiceAndEachFitsWhereItIsShown) {
  // The views compare by content, so equal lines from different tables are found too, for example
  // a headline that repeats an event text.
  std::set<std::string_view> seen;
  for (const Text& text : AllTexts()) {
    EXPECT_TRUE(seen.insert(text.text).second) << "used twice: " << text.text;
    EXPECT_LE(text.text.size(), text.maxLength) << text.text;
  }
}

TEST(TextTables, SpokenLinesNameOthersAsHeOnlyBehindTheMarker) {
  // Unmarked, "he" or "his" would turn into "she" and "her" for a female character, though the line speaks of
  // someone else; the lines here speak of no one but the character in those words.
  const std::regex rewritten(R"(\b(man|he|his|guy|him|sir|Man|He|His|Guy|Him|Sir)\b)");
  for (const Text& text : AllTexts()) {
    // Texts that are not spoken are not rewritten, and marked ones are kept as they are, so both
    // may contain these words.
    if (!text.spoken || text.text.starts_with("%%")) continue;
    // The pattern asks for whole words, so "the" or "this" does not count as a match.
    EXPECT_FALSE(std::regex_search(text.text.begin(), text.text.end(), rewritten)) << text.text;
  }
}

}  // namespace
}  // namespace gh
