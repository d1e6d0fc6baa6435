// How long an era change takes in the whole game, and how long a frame is held while the new era's pictures load.
//
// ChangeEra: the old era saved, every list, the room and the apps rebuilt for the new one and its saved values
// loaded. The game runs headless, so drawing and loading pictures are not counted. The budget is 50 ms.
//
// ChangeEraFrameHold: the same change in a game that draws every frame into an offscreen picture the size of a
// phone's screen, with SDL's software renderer. Pages nothing draws from are dropped after half a second, so every
// change meets its era's pictures unloaded, and they all load on the first frame after it (a journey spreads them
// over two). Its time is the longest that loading pictures held one frame after each change; the budget is 100 ms.
// The counters give the longest of all ("worst_load_ms") with the pages it loaded, and, for scale, the longest whole
// frame after a change and an ordinary one before it, step and drawing included ("worst_frame_ms",
// "steady_frame_ms"): the software renderer draws far slower than a phone's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "economy/eras/era_manager.h"
#include "engine/render/renderer.h"
#include "scene/game.h"
#include "scene/theme.h"
#include "tools/drive/driver.h"

namespace gh {
namespace {

constexpr GameEra kOrder[] = {GameEra::Fantasy, GameEra::Prehistoric, GameEra::Futuretopia, GameEra::Modern};
constexpr int kWidth = 1080, kHeight = 1920;

// A played game in a data folder of its own, removed with it.
class Launched {
 public:
  Launched()
      : folder_(std::filesystem::temp_directory_path() /
                ("glimmerhoard-bench-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(folder_);
    driver_ =
        std::make_unique<Driver>(Driver::Options{.data_dir = folder_.string(), .width = kWidth, .height = kHeight});
    driver_->Command(R"(["set", "GHDAT_6", 0])");
    driver_->Command(R"(["set", "GHDAT_27", 3])");
    driver_->Command(R"(["launch"])");
    driver_->Command(R"(["wait", 2])");
  }
  ~Launched() {
    driver_.reset();
    std::filesystem::remove_all(folder_);
  }
  Driver& driver() { return *driver_; }
  Game& game() { return *driver_->game(); }
  bool ChangeEra(GameEra era) {
    Game::Running running(game());
    EraManager* manager = EraManager::Instance();
    if (manager) manager->ChangeEra(era, false, false);
    return manager != nullptr;
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Driver> driver_;
};

void ChangeEra(benchmark::State& state) {
  Launched launched;
  size_t next = 0;
  for ([[maybe_unused]] auto _ : state)
    if (!launched.ChangeEra(kOrder[next++ % std::size(kOrder)])) {
      state.SkipWithError("no era manager");
      break;
    }
}
BENCHMARK(ChangeEra)->Unit(benchmark::kMillisecond)->Iterations(20);

double Milliseconds(std::chrono::steady_clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

void ChangeEraFrameHold(benchmark::State& state) {
  Launched launched;
  std::unique_ptr<Renderer> renderer =
      Renderer::Offscreen(kWidth, kHeight, {.software = true, .vsync = false, .pageIdleFrames = 30});
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  // One frame as the window's loop runs it: the step, then the drawing. Returns its length.
  auto frame = [&] {
    const auto start = std::chrono::steady_clock::now();
    launched.driver().Command(R"(["wait", 0.016667])");
    Game::Running running(launched.game());
    renderer->BeginFrame(theme::kBackdrop);
    launched.game().Draw(*renderer);
    renderer->EndFrame();
    return std::chrono::steady_clock::now() - start;
  };
  double worstLoad = 0, worstPages = 0, worstFrame = 0;
  std::vector<double> steady;
  size_t next = 0;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    // The era left is drawn long enough to drop every page of the one before it.
    for (int i = 0; i < 40; ++i) steady.push_back(Milliseconds(frame()));
    if (!launched.ChangeEra(kOrder[next++ % std::size(kOrder)])) {
      state.SkipWithError("no era manager");
      break;
    }
    state.ResumeTiming();
    double longestLoad = 0;
    for (int i = 0; i < 20; ++i) {
      worstFrame = std::max(worstFrame, Milliseconds(frame()));
      const RenderStats& stats = renderer->Stats();
      if (stats.pageLoadMs > longestLoad) longestLoad = stats.pageLoadMs;
      if (stats.pageLoadMs > worstLoad) worstLoad = stats.pageLoadMs, worstPages = stats.pagesLoaded;
    }
    state.SetIterationTime(longestLoad / 1000);
  }
  std::nth_element(steady.begin(), steady.begin() + long(steady.size() / 2), steady.end());
  state.counters["worst_load_ms"] = worstLoad;
  state.counters["pages_then"] = worstPages;
  state.counters["worst_frame_ms"] = worstFrame;
  state.counters["steady_frame_ms"] = steady.empty() ? 0 : steady[steady.size() / 2];
}
BENCHMARK(ChangeEraFrameHold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

}  // namespace
}  // namespace gh
