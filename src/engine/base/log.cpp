#include "engine/base/log.h"

#include <cstdio>

namespace gh {

void WriteLog(LogLevel, std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace gh
