// The game-service leaderboards by the statistic they rank. The game-service sheet's TYPEID column names a member for
// each leaderboard row.
#pragma once

#include "engine/base/enum_names.h"

#include <string_view>
#include <utility>

namespace gh {

enum class MyLeaderboards : int {
  BoxesAllTime = 0,    // one board for every era
  Resets25 = 1,        // one board per era
  MiningAllTime = 2,   // one board for every era
  TasksCompleted = 3,  // one board per era
};

template <>
struct EnumTable<MyLeaderboards> {
  using enum MyLeaderboards;
  static constexpr std::pair<MyLeaderboards, std::string_view> entries[] = {
      {BoxesAllTime, "BoxesAllTime"},
      {Resets25, "Resets25"},
      {MiningAllTime, "MiningAllTime"},
      {TasksCompleted, "TasksCompleted"},
  };
};

}  // namespace gh
