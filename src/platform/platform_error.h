// A failure of the platform that the player has to act on, such as a second game on the same data folder or no
// display. Its text says what happened and what to do; the game shows it and exits.
#pragma once

#include <stdexcept>

namespace gh {

class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gh
