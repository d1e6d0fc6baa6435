// A switch as the player reads it in statistics and debug lists.
#pragma once

#include <string>

namespace gh {

class MyBooleanExtensions {
 public:
  static std::string ToYesNoString(bool value) { return value ? "Yes" : "No"; }
};

}  // namespace gh
