// How long the design tables and the game database take to build at start-up: every table is parsed from its
// embedded sheet, then one era's catalogues are built. The budget is 20 ms in all.
#include <benchmark/benchmark.h>

#include "data/achievements/db_achievements.h"
#include "data/game_center/db_game_center.h"
#include "data/game_db.h"
#include "data/investments/db_investments.h"
#include "data/misc_lines/db_misc_lines.h"
#include "data/news_ticker/db_news_ticker.h"
#include "data/random_events/db_random_events.h"
#include "data/room_items/db_room_upgrades.h"
#include "data/tasks/db_tasks.h"

namespace gh {
namespace {

// Fresh tables each time: Instance() would build them once and then only hand them out.
class FreshRoomUpgrades final : public DesignTable<FreshRoomUpgrades, DB_RoomUpgradesRow, DB_RoomUpgradesSheet> {};
// The class passes itself as the template's first argument, so every wrapper here is an
// instantiation of its own that can be built as an ordinary local object.
class FreshInvestments final : public DesignTable<FreshInvestments, DB_InvestmentsRow, DB_InvestmentsSheet> {};
class FreshTasks final : public DesignTable<FreshTasks, DB_TasksRow, DB_TasksSheet> {};
class FreshAchievements final : public DesignTable<FreshAchievements, DB_AchievementsRow, DB_AchievementsSheet> {};
class FreshGameCenter final : public DesignTable<FreshGameCenter, DB_GameCenterRow, DB_GameCenterSheet> {};
class FreshMiscLines final : public DesignTable<FreshMiscLines, DB_MiscLinesRow, DB_MiscLinesSheet> {};
class FreshRandomEvents final : public DesignTable<FreshRandomEvents, DB_RandomEventsRow, DB_RandomEventsSheet> {};
class FreshNewsTicker final : public DesignTable<FreshNewsTicker, DB_NewsTickerRow, DB_NewsTickerSheet> {};

// The tables are locals of the loop body, so the time covers parsing all eight and freeing them
// again at the end of the iteration.
void BuildTables(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    FreshRoomUpgrades rooms;
    FreshInvestments investments;
    FreshTasks tasks;
    FreshAchievements achievements;
    FreshGameCenter gameCenter;
    FreshMiscLines lines;
    FreshRandomEvents cards;
    FreshNewsTicker headlines;
    // The compiler must assume that the rows' address is used, so it cannot drop a table that
    // nothing else reads.
    benchmark::DoNotOptimize(rooms.Rows.data());
    benchmark::DoNotOptimize(investments.Rows.data());
    benchmark::DoNotOptimize(tasks.Rows.data());
    benchmark::DoNotOptimize(achievements.Rows.data());
    benchmark::DoNotOptimize(gameCenter.Rows.data());
    benchmark::DoNotOptimize(lines.Rows.data());
    benchmark::DoNotOptimize(cards.Rows.data());
    benchmark::DoNotOptimize(headlines.Rows.data());
  }
}
BENCHMARK(BuildTables)->Unit(benchmark::kMillisecond);

// One iteration builds the catalogues of four eras, so the time shown is that of four sets, not of
// one.
void BuildEraCatalogues(benchmark::State& state) {
  // Both tables are fetched before the loop, which keeps their first-time parsing out of the
  // measured time.
  const DB_Investments& investmentTable = DB_Investments::Instance();
  const DB_RoomUpgrades& roomTable = DB_RoomUpgrades::Instance();
  for ([[maybe_unused]] auto _ : state) {
    for (GameEra era : {GameEra::Modern, GameEra::Prehistoric, GameEra::Futuretopia, GameEra::Fantasy}) {
      // Fresh vectors for every era: nothing carries over from the era before, and the cost of
      // growing them is counted.
      std::vector<InvestmentEntry> investments;
      std::vector<UpgradeEntry> upgrades;
      std::vector<SoftwareEntry> versions;
      GameDB::CreateInvestments(era, investmentTable, investments);
      // This call takes the investments handed to the call above, so the two must stay in this
      // order.
      GameDB::CreateUpgrades(era, roomTable, false, investments, upgrades, versions);
      benchmark::DoNotOptimize(versions.data());
    }
  }
}
BENCHMARK(BuildEraCatalogues)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh
