// How long an era change takes in the whole game: the old era saved, every list, the room and the apps rebuilt for
// the new one and its saved values loaded. The game runs headless, so drawing and loading pictures are not counted.
// The budget is 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "economy/eras/era_manager.h"
#include "scene/game.h"
#include "tools/drive/driver.h"

namespace gh {
namespace {

void ChangeEra(benchmark::State& state) {
  std::random_device random;
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("glimmerhoard-bench-" + std::to_string(random()));
  std::filesystem::create_directories(folder);
  {
    Driver driver({.data_dir = folder.string()});
    driver.Command(R"(["set", "GHDAT_6", 0])");
    driver.Command(R"(["set", "GHDAT_27", 3])");
    driver.Command(R"(["launch"])");
    driver.Command(R"(["wait", 2])");
    const GameEra order[] = {GameEra::Fantasy, GameEra::Prehistoric, GameEra::Futuretopia, GameEra::Modern};
    size_t next = 0;
    for (auto _ : state) {
      Game::Running running(*driver.game());
      EraManager* manager = EraManager::Instance();
      if (!manager) {
        state.SkipWithError("no era manager");
        break;
      }
      manager->ChangeEra(order[next++ % std::size(order)], false, false);
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(ChangeEra)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace gh
