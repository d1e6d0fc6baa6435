// Where the drone's shipping box is in its life; the drone analytics event reports it.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/base/enum_names.h"

namespace gh {

enum class BoxState : int32_t { start = 0, dropped = 1, opened = 2, wait = 3, timedout = 4 };

template <>
struct EnumTable<BoxState> {
  static constexpr std::pair<BoxState, std::string_view> entries[] = {{BoxState::start, "start"},
                                                                      {BoxState::dropped, "dropped"},
                                                                      {BoxState::opened, "opened"},
                                                                      {BoxState::wait, "wait"},
                                                                      {BoxState::timedout, "timedout"}};
};

}  // namespace gh
