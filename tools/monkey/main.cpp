// glimmerhoard-monkey: long seeded monkey runs on the headless game, run after run, each in a fresh data folder.
// A failing run prints its seed, the replay command and the end of its script, and the folder is kept.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <random>

#include "tools/monkey/monkey.h"

// Splits the asked number of actions into runs with consecutive seeds, gives each a cleared folder
// and lets Monkey play it. A failed run is reported and the loop goes on; the exit code is 1 if a
// run failed or an exception ended the program.
int main(int argc, char** argv) try {
  uint64_t seed = 1;
  int64_t actions = 100'000, perRun = 20'000;
  std::string start = "all", server = "some", folder = std::filesystem::temp_directory_path().string();
  CLI::App app{"Random player actions on the headless game, with checks after each"};
  app.add_option("--seed", seed, "Seed of the first run; each further run takes the next");
  app.add_option("--actions", actions, "Actions in all")->check(CLI::PositiveNumber);
  app.add_option("--per-run", perRun, "Actions of one run, from its own starting save")->check(CLI::PositiveNumber);
  app.add_option("--start", start, "Starting save: new, middle, late, or all in turn")
      ->check(CLI::IsMember({"new", "middle", "late", "all"}));
  app.add_option("--server", server, "A game server that refuses every request: none, all, or some runs")
      ->check(CLI::IsMember({"none", "all", "some"}));
  app.add_option("--folder", folder, "Where each run's folder goes");
  CLI11_PARSE(app, argc, argv);

  int64_t done = 0, clean = 0, failed = 0;
  for (int run = 0; done < actions; ++run) {
    gh::Monkey::Options options;
    options.seed = seed + run;
    // The last run takes what is left: 50,000 actions at 20,000 a run make runs of 20,000, 20,000
    // and 10,000.
    options.actions = std::min(perRun, actions - done);
    // With "all" the start follows the run's index, not its seed, so repeating a later seed alone
    // needs its start given by name. The dereference relies on the IsMember check above.
    options.start = start == "all" ? static_cast<gh::MonkeyStart>(run % 3) : *gh::MonkeyStartOf(start);
    // With "some" this hangs on the seed alone: of seeds 1 to 5, only 3 gets the failing server.
    options.failingServer = server == "all" || (server == "some" && options.seed % 4 == 3);
    std::filesystem::path runFolder =
        std::filesystem::path(folder) / ("glimmerhoard-monkey-" + std::to_string(options.seed));
    // Files left under the same seed would otherwise become part of the new run's save.
    std::filesystem::remove_all(runFolder);
    std::filesystem::create_directories(runFolder);
    options.folder = runFolder.string();
    // Flushed before the run, because the watchdog aborts the process on a hang.
    std::cout << "monkey: seed " << options.seed << " from the " << gh::MonkeyStartName(options.start) << " save"
              << (options.failingServer ? " with a failing server" : "") << "; its script is kept in "
              << runFolder.string() << std::endl;
    gh::Monkey::Result result = gh::Monkey(options).Run();
    // Counts the planned actions, so a run that fails early still uses up its share and the loop
    // ends.
    done += options.actions;
    if (!result.failure.empty()) {
      ++failed;
      std::cout << result.Report() << std::flush;
      continue;
    }
    clean += result.actions;
    std::cout << "monkey: seed " << options.seed << ": " << result.actions << " actions clean (";
    const char* comma = "";
    for (const auto& [kind, count] : result.kinds) {
      std::cout << comma << kind << " " << count;
      comma = ", ";
    }
    std::cout << ")\n";
    // Logged errors are only printed; they don't make a run fail.
    for (const std::string& error : result.errors) std::cout << "  the game logged an error: " << error << "\n";
    std::cout << std::flush;
    std::filesystem::remove_all(runFolder);
  }
  std::cout << "monkey: " << clean << " actions in clean runs, " << failed << " failed runs" << std::endl;
  return failed ? 1 : 0;
} catch (const std::exception& error) {
  // A run folder that cannot be made or cleared, most often.
  std::cerr << "glimmerhoard-monkey: " << error.what() << "\n";
  return 1;
}
