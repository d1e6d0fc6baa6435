// The runtime's log. Lines go to the sink that the running game installed (the driver collects them there), or to
// standard error when there is none.
#pragma once

#include <string_view>

namespace gh {

enum class LogLevel { Development, Debug, Info, Warning, Error };

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(LogLevel level, std::string_view text) = 0;
};

void WriteLog(LogLevel level, std::string_view text);

// Installs a sink on this thread for as long as the object lives.
class ScopedLogSink {
 public:
  explicit ScopedLogSink(LogSink* sink);
  ~ScopedLogSink();
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

 private:
  LogSink* previous_;
};

std::string_view LogLevelName(LogLevel level);

}  // namespace gh
