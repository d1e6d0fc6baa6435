#include "core/quorvel_timer.h"

#include "engine/base/composite_format.h"
#include "engine/base/log.h"

namespace gh {

void QuorvelTimer::Stop() {
  timerEnd = clock_.UtcNow();
  const TimeSpan elapsed = timerEnd - timerBegin;
  // Short runs read best in milliseconds, long ones in seconds.
  const char* format = elapsed.TotalSeconds() <= 1 ? "[{0}] Measured time: {1:F2} ms - {2:F2} sec"
                                                   : "[{0}] Measured time: {2:F2} sec - {1:F2} ms";
  WriteLog(LogLevel::Info, Format(format, _TimerName, elapsed.TotalMilliseconds(), elapsed.TotalSeconds()));
}

}  // namespace gh
