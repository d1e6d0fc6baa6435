// The kinds of achievement. The member names are the codes that the achievement sheet's Type column and the
// game-service sheet's TYPEID column spell, and they also appear in analytics names and old preference keys, so they
// are spelled exactly as the codes and never renamed. Readers turn a code into its member by exact name.
#pragma once

#include "engine/base/enum_names.h"

#include <string_view>
#include <utility>

namespace gh {

enum class AchievementType : int {
  none,
  INV,       // units owned of one investment
  MINEVER,   // mining-software version reached
  MINETAPS,  // mining taps, all time
  TAPFAST,
  MAXUPGR,
  MAXBAL,
  LUCKY,
  BUYX,   // units owned of every investment of the era
  BOXES,  // shipping boxes opened
  LOSE5,
  NUM,  // a bitcoin balance
  MOVEDT,
  ULESS50,
  RESETX,  // reinvests made
  STARTER,
  MAXBAL99,
};

template <>
struct EnumTable<AchievementType> {
  using enum AchievementType;
  static constexpr std::pair<AchievementType, std::string_view> entries[] = {
      {none, "none"},       {INV, "INV"},           {MINEVER, "MINEVER"}, {MINETAPS, "MINETAPS"}, {TAPFAST, "TAPFAST"},
      {MAXUPGR, "MAXUPGR"}, {MAXBAL, "MAXBAL"},     {LUCKY, "LUCKY"},     {BUYX, "BUYX"},         {BOXES, "BOXES"},
      {LOSE5, "LOSE5"},     {NUM, "NUM"},           {MOVEDT, "MOVEDT"},   {ULESS50, "ULESS50"},   {RESETX, "RESETX"},
      {STARTER, "STARTER"}, {MAXBAL99, "MAXBAL99"},
  };
};

}  // namespace gh
