// The game's log, in four levels: development lines, written only inside the development editor, and debug, warning
// and error lines, written everywhere with the local time in front. The texts are composite formats.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "core/time_source.h"
#include "engine/base/composite_format.h"
#include "engine/base/log.h"

namespace gh {

// A value whose own text is logged as it stands, not read as a format.
template <class T>
concept LoggedObject = !std::convertible_to<const T&, std::string_view>;

// The scene's log settings: the clock of the prefix and the development-editor flag. The log itself is static, as
// every part of the game writes to it; with no D in the scene, lines go out without the time and development lines
// are dropped. A format that does not fit its arguments is logged as it stands rather than ending the game.
class D : public Singleton<D> {
 public:
  D(const TimeSource& clock, bool inEditor) : clock_(clock), inEditor_(inEditor) {}

  template <class... Args>
  static void Log(std::string_view text, const Args&... args) {
    if (InEditor()) Write(LogLevel::Development, false, text, args...);
  }
  template <LoggedObject T>
  static void Log(const T& obj) {
    if (InEditor()) Write(LogLevel::Development, false, "{0}", obj);
  }
  template <class... Args>
  static void LogD(std::string_view text, const Args&... args) {
    Write(LogLevel::Debug, true, text, args...);
  }
  template <LoggedObject T>
  static void LogD(const T& obj) {
    Write(LogLevel::Debug, false, "{0}", obj);
  }
  template <class... Args>
  static void LogW(std::string_view text, const Args&... args) {
    Write(LogLevel::Warning, true, text, args...);
  }
  template <class... Args>
  static void LogE(std::string_view text, const Args&... args) {
    Write(LogLevel::Error, true, text, args...);
  }

  // "[HH:mm:ss] " in the local 24-hour clock, or nothing when the scene has no D.
  static std::string Get24TimeString();
  static bool InEditor() {
    const D* self = InstanceIfAny();
    return self && self->inEditor_;
  }

 private:
  template <class... Args>
  static void Write(LogLevel level, bool stamped, std::string_view text, const Args&... args) {
    std::string line;
    try {
      line = Format(text, args...);
    } catch (const FormatError&) {
      line = std::string(text);
    }
    WriteLog(level, stamped ? Get24TimeString() + line : line);
  }

  const TimeSource& clock_;
  bool inEditor_;
};

}  // namespace gh
