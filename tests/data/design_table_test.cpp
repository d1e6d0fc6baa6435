/*
 * Loads small tab-separated sheets into typed rows and checks conversion, lookup and the errors
 * written to stderr. A table is put together from a column struct, a row class and a sheet type;
 * constructing it parses the sheet's text, so messages about bad cells appear then and have to be
 * captured around the construction. Rows can afterwards be read as fields, as text by position or
 * name, or found by key.
 */
#include "data/design_table.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "data/tasks/db_tasks.h"

namespace gh {
namespace {

// A small table with a column of every kind, read from text as the build embeds it.
struct FixtureColumns {
  int _Count = 0;
  float _Weight = 0;
  std::string _Label;
  bool _Shown = false;
  // The order is that of the sheet's header after key, and it fixes the indexes 0 to 3 used to
  // read a cell's text.
  static constexpr auto Columns() {
    using C = DesignColumn<FixtureColumns>;
    return std::array{C{"Count", &FixtureColumns::_Count}, C{"Weight", &FixtureColumns::_Weight},
                      C{"Label", &FixtureColumns::_Label}, C{"Shown", &FixtureColumns::_Shown}};
  }
};
class FixtureRow final : public DesignRow<FixtureColumns> {
 public:
  using DesignRow::DesignRow;
};
enum class FixtureIds : int { ID_1, ID_2 };
struct FixtureSheet {
  using Ids = FixtureIds;
  static constexpr std::string_view kName = "Fixture";
  static constexpr std::array<std::string_view, 2> kIdNames{"ID_1", "ID_2"};
  static std::string_view Text() {
    // Real tabs split cells, while a backslash followed by t is an escape inside one. The escaped
    // newline at the end of the first Label disappears, because escapes are decoded before the
    // ends are trimmed.
    return "key\tCount\tWeight\tLabel\tShown\n"
           "ID_1\t 12 \t1.3\t  two  words \\tand a tab\\n\tTRUE\n"
           "ID_2\tabc\t2.5x\t\\\\\tmaybe\n";
  }
};
class FixtureTable final : public DesignTable<FixtureTable, FixtureRow, FixtureSheet> {};

// The same table with a column the row class does not have.
struct MisnamedSheet : FixtureSheet {
  static std::string_view Text() { return "key\tCount\tWeight\tName\tShown\nID_1\t1\t2\tx\ttrue\n"; }
};
class MisnamedTable final : public DesignTable<MisnamedTable, FixtureRow, MisnamedSheet> {};

// The action must not start a stderr capture of its own, as gtest allows one at a time.
std::string CapturedErrors(auto&& action) {
  testing::internal::CaptureStderr();
  action();
  return testing::internal::GetCapturedStderr();
}

TEST(DesignTable, ReadsTypedCellsAndTrimsTexts) {
  std::string log;
  std::unique_ptr<FixtureTable> table;
  log = CapturedErrors([&] { table = std::make_unique<FixtureTable>(); });
  ASSERT_EQ(table->Rows.size(), 2u);
  EXPECT_EQ(table->rowNames, (std::vector<std::string>{"ID_1", "ID_2"}));
  const FixtureRow& first = table->GetRow(FixtureIds::ID_1);
  EXPECT_EQ(first._Count, 12);
  EXPECT_EQ(first._Weight, 1.3f);
  EXPECT_EQ(first._Label, "two  words \tand a tab");  // only the ends are trimmed, escapes are read
  EXPECT_TRUE(first._Shown);

  // A bad cell is logged and left at zero; the rest of the row still loads.
  const FixtureRow& second = table->GetRow(FixtureIds::ID_2);
  EXPECT_EQ(second._Count, 0);
  // 2.5x is refused as a whole; the leading 2.5 is not kept.
  EXPECT_EQ(second._Weight, 0);
  EXPECT_EQ(second._Label, "\\");
  EXPECT_FALSE(second._Shown);
  EXPECT_NE(log.find("Failed To Convert _Count string: abc to int"), std::string::npos) << log;
  EXPECT_NE(log.find("Failed To Convert _Weight string: 2.5x to float"), std::string::npos);
  EXPECT_NE(log.find("Failed To Convert _Shown string: maybe to bool"), std::string::npos);
}

TEST(DesignTable, CellTextsByIndexNameAndWhole) {
  const FixtureTable table;
  const FixtureRow& row = table.Rows[0];
  EXPECT_EQ(row.Length(), 4);
  EXPECT_EQ(row[0], "12");
  EXPECT_EQ(row.GetStringDataByIndex(1), "1.3");
  // The text is made from the typed value, so the sheet's TRUE comes back as True.
  EXPECT_EQ(row.GetStringDataByIndex(3), "True");
  EXPECT_EQ(row.GetStringDataByIndex(4), "");
  EXPECT_EQ(row.GetStringDataByIndex(-1), "");
  EXPECT_EQ(row.GetStringData("Weight"), "1.3");
  EXPECT_EQ(row.GetStringData("weight"), "");  // names are exact
  // Cells that failed to load show their zero values here, not abc or maybe, and each pair ends
  // with a space.
  EXPECT_EQ(table.Rows[1].ToString(), "{Count : 0} {Weight : 0} {Label : \\} {Shown : False} ");
}

TEST(DesignTable, LookupByKeyIsExactAndLogsMisses) {
  const FixtureTable table;
  EXPECT_EQ(table.GetRow("ID_2"), &table.Rows[1]);
  EXPECT_EQ(table.GetGenRow("ID_1"), &table.GetGenRow(FixtureIds::ID_1));
  for (std::string_view key : {"ID_0", "id_1", "ID_1 ", ""}) {
    const FixtureRow* row = nullptr;
    std::string log = CapturedErrors([&] { row = table.GetRow(key); });
    EXPECT_EQ(row, nullptr) << key;
    EXPECT_NE(log.find(std::string(key) + " is not a member of the rowIds enumeration."), std::string::npos) << log;
  }
}

TEST(DesignTable, RowsMadeAtRunTimeStayOutOfTheTable) {
  DB_TasksRow generated("ID_100", "100", "Mine 500 Bitcoins", "CoinTier1", "", "", "", "", "");
  EXPECT_EQ(generated._ID, "100");
  EXPECT_EQ(generated._Coins, "CoinTier1");
  const DB_Tasks& tasks = DB_Tasks::Instance();
  for (const DB_TasksRow& row : tasks.Rows) EXPECT_NE(&row, &generated);
  // The table has a row with ID 100 too, and its empty description shows that the generated one
  // did not overwrite it.
  EXPECT_EQ(tasks.Rows[20]._ID, "100");
  EXPECT_EQ(tasks.Rows[20]._Description, "");
}

TEST(DesignTable, SheetOutOfStepWithItsColumnsIsLogged) {
  std::string log = CapturedErrors([] {
    const MisnamedTable table;
    // The mismatch is reported but does not stop the row from loading.
    EXPECT_EQ(table.Rows.size(), 1u);
  });
  EXPECT_NE(log.find("Fixture: the sheet's columns are not the table's"), std::string::npos) << log;
}

}  // namespace
}  // namespace gh
