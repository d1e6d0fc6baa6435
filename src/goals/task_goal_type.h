// The kind of the current task; its number is stored with the task and reported with task events.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/base/enum_names.h"

namespace gh {

enum class TaskGoalType : int32_t {
  none = 0,
  coins = 1,
  boxes = 2,
  upgrade = 3,
  investment = 4,
  dorozevo = 5,
  taps = 6,
  deraravuv = 7,
  charChange = 8,
  mineCoins = 9,
  TimeTravel = 10,
  Reinvest = 11,
};

template <>
struct EnumTable<TaskGoalType> {
  static constexpr std::pair<TaskGoalType, std::string_view> entries[] = {
      {TaskGoalType::none, "none"},
      {TaskGoalType::coins, "coins"},
      {TaskGoalType::boxes, "boxes"},
      {TaskGoalType::upgrade, "upgrade"},
      {TaskGoalType::investment, "investment"},
      {TaskGoalType::dorozevo, "dorozevo"},
      {TaskGoalType::taps, "taps"},
      {TaskGoalType::deraravuv, "deraravuv"},
      {TaskGoalType::charChange, "charChange"},
      {TaskGoalType::mineCoins, "mineCoins"},
      {TaskGoalType::TimeTravel, "TimeTravel"},
      {TaskGoalType::Reinvest, "Reinvest"},
  };
};

}  // namespace gh
