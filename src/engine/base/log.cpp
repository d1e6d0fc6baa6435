/*
 * Routes log lines to a sink chosen per thread, and to standard error while none is set; a sink
 * installed on one thread receives nothing from others.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace gh {

namespace {
thread_local LogSink* current_sink = nullptr;
}

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Development:
      return "development";
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void WriteLog(LogLevel level, std::string_view text) {
  if (current_sink) {
    current_sink->Write(level, text);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

// Sinks nest: each scope remembers the one it replaced, so scopes must end in reverse order.
ScopedLogSink::ScopedLogSink(LogSink* sink) : previous_(current_sink) { current_sink = sink; }
ScopedLogSink::~ScopedLogSink() { current_sink = previous_; }

}  // namespace gh
