// glimmerhoard-bench: the micro-benchmarks (tables, big numbers, an era change), then the frame budget of the whole
// game in a window. --no-budget runs only the first, --budget-only only the second; the other options are Google
// Benchmark's.
#include <benchmark/benchmark.h>

#include <cstring>
#include <exception>
#include <iostream>
#include <vector>

#include "tools/bench/budget.h"

int main(int argc, char** argv) {
  if (std::optional<int> child = gh::bench::RunBudgetChild(argc, argv)) return *child;
  bool micro = true, budget = true;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-budget") == 0)
      budget = false;
    else if (std::strcmp(argv[i], "--budget-only") == 0)
      micro = false;
    else
      rest.push_back(argv[i]);
  }
  int count = static_cast<int>(rest.size());
  benchmark::Initialize(&count, rest.data());
  if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 2;
  if (micro) benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!budget) return 0;
  try {
    return gh::bench::RunBudget();
  } catch (const std::exception& error) {
    std::cerr << "glimmerhoard-bench: the frame budget could not be measured: " << error.what() << "\n";
    return 1;
  }
}
