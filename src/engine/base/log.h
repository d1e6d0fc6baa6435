// The runtime's log. Lines go to the running scene's sink, or to standard error when no scene runs.
#pragma once

#include <string_view>

namespace gh {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view text);

}  // namespace gh
