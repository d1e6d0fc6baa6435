// How long the design tables and the game database take to build at start-up: every table is parsed from its
// embedded sheet, then one era's catalogues are built. The budget is 20 ms in all.
#include <benchmark/benchmark.h>

#include "data/game_db.h"
#include "data/investments/db_investments.h"
#include "data/room_items/db_room_upgrades.h"
#include "data/tasks/db_tasks.h"

namespace gh {
namespace {

// Fresh tables each time: Instance() would build them once and then only hand them out.
class FreshRoomUpgrades final : public DesignTable<FreshRoomUpgrades, DB_RoomUpgradesRow, DB_RoomUpgradesSheet> {};
class FreshInvestments final : public DesignTable<FreshInvestments, DB_InvestmentsRow, DB_InvestmentsSheet> {};
class FreshTasks final : public DesignTable<FreshTasks, DB_TasksRow, DB_TasksSheet> {};

void BuildTables(benchmark::State& state) {
  for (auto _ : state) {
    FreshRoomUpgrades rooms;
    FreshInvestments investments;
    FreshTasks tasks;
    benchmark::DoNotOptimize(rooms.Rows.data());
    benchmark::DoNotOptimize(investments.Rows.data());
    benchmark::DoNotOptimize(tasks.Rows.data());
  }
}
BENCHMARK(BuildTables)->Unit(benchmark::kMillisecond);

void BuildEraCatalogues(benchmark::State& state) {
  const DB_Investments& investmentTable = DB_Investments::Instance();
  const DB_RoomUpgrades& roomTable = DB_RoomUpgrades::Instance();
  for (auto _ : state) {
    for (GameEra era : {GameEra::Modern, GameEra::Prehistoric, GameEra::Futuretopia, GameEra::Fantasy}) {
      std::vector<InvestmentEntry> investments;
      std::vector<UpgradeEntry> upgrades;
      std::vector<SoftwareEntry> versions;
      GameDB::CreateInvestments(era, investmentTable, investments);
      GameDB::CreateUpgrades(era, roomTable, false, investments, upgrades, versions);
      benchmark::DoNotOptimize(versions.data());
    }
  }
}
BENCHMARK(BuildEraCatalogues)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh
