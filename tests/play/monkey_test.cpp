// A short monkey run from each starting save, one of them against a failing server. glimmerhoard-monkey makes the
// long runs; a failure here prints the seed and the replay command, and the end of the script.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "tools/monkey/monkey.h"

namespace gh::play {
namespace {

struct MonkeyCase {
  MonkeyStart start;
  uint64_t seed;
  bool failingServer;
};

class MonkeyRuns : public ::testing::TestWithParam<MonkeyCase> {};

TEST_P(MonkeyRuns, NothingBreaksAndMiningIsAlwaysWithinReach) {
  std::random_device random;
  auto folder = std::filesystem::temp_directory_path() / ("glimmerhoard-monkey-test-" + std::to_string(random()));
  std::filesystem::create_directories(folder);
  Monkey::Options options;
  options.seed = GetParam().seed;
  options.start = GetParam().start;
  options.failingServer = GetParam().failingServer;
  options.actions = 800;
  options.folder = folder.string();
  // Said first, so that even a crash leaves the seed and the script to replay.
  std::fprintf(stderr, "monkey: seed %llu from the %s save; its script is kept in %s\n",
               static_cast<unsigned long long>(options.seed), std::string(MonkeyStartName(options.start)).c_str(),
               folder.c_str());
  Monkey::Result result = Monkey(options).Run();
  EXPECT_EQ(result.failure, "") << result.Report();
  EXPECT_EQ(result.actions, options.actions);
  if (result.failure.empty()) std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyRuns,
                         ::testing::Values(MonkeyCase{MonkeyStart::New, 11, false},
                                           MonkeyCase{MonkeyStart::Middle, 12, true},
                                           MonkeyCase{MonkeyStart::Late, 13, false}),
                         [](const auto& info) { return std::string(MonkeyStartName(info.param.start)); });

}  // namespace
}  // namespace gh::play
