// The game's log, in four levels: development lines, written only inside the development editor, and debug, warning
// and error lines, written everywhere with the local time in front. The texts are composite formats.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "core/time_source.h"
#include "engine/base/composite_format.h"
#include "engine/base/log.h"

namespace gh {

// A value whose own text is logged as it stands, not read as a format.
template <class T>
concept LoggedObject = !std::convertible_to<const T&, std::string_view>;

class D {
 public:
  // `clock` gives the local time of the prefix; `inEditor` is the runtime's development-editor flag.
  D(const TimeSource& clock, bool inEditor) : clock_(clock), inEditor_(inEditor) {}

  template <class... Args>
  void Log(std::string_view text, const Args&... args) const {
    if (inEditor_) WriteLog(LogLevel::Info, Format(text, args...));
  }
  template <LoggedObject T>
  void Log(const T& obj) const {
    if (inEditor_) WriteLog(LogLevel::Info, Format("{0}", obj));
  }

  template <class... Args>
  void LogD(std::string_view text, const Args&... args) const {
    WriteLog(LogLevel::Info, Get24TimeString() + Format(text, args...));
  }
  template <LoggedObject T>
  void LogD(const T& obj) const {
    WriteLog(LogLevel::Info, Format("{0}", obj));
  }

  template <class... Args>
  void LogW(std::string_view text, const Args&... args) const {
    WriteLog(LogLevel::Warning, Get24TimeString() + Format(text, args...));
  }

  template <class... Args>
  void LogE(std::string_view text, const Args&... args) const {
    WriteLog(LogLevel::Error, Get24TimeString() + Format(text, args...));
  }

  // "[HH:mm:ss] " in the local 24-hour clock.
  std::string Get24TimeString() const;

 private:
  const TimeSource& clock_;
  bool inEditor_;
};

}  // namespace gh
