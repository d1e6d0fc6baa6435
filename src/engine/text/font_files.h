// Where the game's two typefaces are: M PLUS 2 in a regular and a bold weight.
#pragma once

#include <string>

#include "engine/text/text_style.h"

namespace gh {

struct FontFiles {
  std::string regular;
  std::string bold;

  // The fonts as the system's font package installs them; empty paths where none is found.
  static FontFiles Installed();
  const std::string& For(FontWeight weight) const { return weight == FontWeight::Bold ? bold : regular; }
};

}  // namespace gh
