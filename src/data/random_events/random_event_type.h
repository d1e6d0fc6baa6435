// The kinds of random card event. The card-event sheet's Type column spells the member names, which the card events
// read back by exact name.
#pragma once

#include "engine/base/enum_names.h"

#include <string_view>
#include <utility>

namespace gh {

enum class RandomEventType : int {
  none = 0,
  LoseLevel = 1,
  LoseMoney = 2,
  LoseInvestment = 3,
  LosePassive = 4,
  GainTap = 5,
  GainMoney = 6,
  GainPassive = 7,
  GainDeraravuv = 8,
};

template <>
struct EnumTable<RandomEventType> {
  using enum RandomEventType;
  static constexpr std::pair<RandomEventType, std::string_view> entries[] = {
      {none, "none"},
      {LoseLevel, "LoseLevel"},
      {LoseMoney, "LoseMoney"},
      {LoseInvestment, "LoseInvestment"},
      {LosePassive, "LosePassive"},
      {GainTap, "GainTap"},
      {GainMoney, "GainMoney"},
      {GainPassive, "GainPassive"},
      {GainDeraravuv, "GainDeraravuv"},
  };
};

}  // namespace gh
