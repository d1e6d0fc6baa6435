/*
 * Turns time spans, numbers and texts into display strings, and works out whether the network may
 * be used and how large the screen is. The functions keep no state and do not call each other, so
 * they can be used in any order. What they need to know about the device or the player comes in as
 * arguments.
 */
#include "core/quorvel.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include <utf8.h>

#include "core/d.h"

namespace gh {

std::string Quorvel::TimeSpanString(TimeSpan ts) {
  const int64_t days = ts.Days(), hours = ts.Hours(), minutes = ts.Minutes(), seconds = ts.Seconds();
  std::string_view format = "{3:D1}s";
  if (days >= 1) {
    format = "{0:D1}d {1:D1}h {2:D1}m {3:D1}s";
  } else if (hours >= 1) {
    format = "{1:D1}h {2:D1}m {3:D1}s";
  } else if (minutes >= 1) {
    format = seconds == 0 ? "{2:D1} mins" : "{2:D1}m {3:D1}s";
  }
  // Placeholders pick their argument by index, so all four parts are passed whichever format was
  // chosen; 3605 seconds gives "1h 0m 5s".
  return Format(format, days, hours, minutes, seconds);
}

std::string Quorvel::TimeSpanStringHoursMinutes(TimeSpan ts) {
  // Hours() starts again with each day, so 25 hours would show as 1; the total cut to a whole
  // number keeps 25.
  const auto wholeHours = static_cast<int64_t>(ts.TotalHours());
  return Format(ts.TotalHours() > 0 ? "{0:D1}h {1:D1}m" : "{1:D1} mins", wholeHours, ts.Minutes());
}

std::string Quorvel::TimeSpanStringCountdown(TimeSpan ts) {
  const auto wholeHours = static_cast<int64_t>(ts.TotalHours());
  return Format("{0:D2}h {1:D2}m {2:D2}s", wholeHours, ts.Minutes(), ts.Seconds());
}

std::string Quorvel::GetTimePattern(std::string_view systemLanguage) {
  // A tag counts when its first part is exactly "en": "en_US" passes, while "enm" fails on its
  // third letter.
  const bool english = systemLanguage == "English" ||
                       (systemLanguage.substr(0, 2) == "en" &&
                        (systemLanguage.size() == 2 || systemLanguage[2] == '_' || systemLanguage[2] == '-'));
  return english ? "h:mm tt" : "HH:mm";
}

std::string Quorvel::ToRomanNumeral(int value) {
  if (value < 0) throw std::out_of_range("Please use a positive integer greater than zero.");
  // The order from large to small, with pairs such as CM among the rest, lets the greedy loop
  // work: 1994 takes M, CM, XC, IV.
  static constexpr std::pair<int, std::string_view> kSymbols[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  std::string numeral;
  for (const auto& [amount, symbol] : kSymbols) {
    for (; value >= amount; value -= amount) numeral += symbol;
  }
  return numeral;
}

bool Quorvel::InternetReachable(const InternetState& state) {
  if (!state.consentGiven || !state.networkReachable) return false;
  // Tested after the real conditions, so the warning appears only when the simulation itself
  // changes the answer.
  if (state.debugNoInternet && state.debugMenu) {
    D::LogW("Quorvel InternetReachable = false (Simulated)");
    return false;
  }
  return true;
}

float Quorvel::ScreenInches(const ScreenMetrics& screen, bool inEditor, float& dpi) {
  dpi = screen.dpi;
  if (inEditor) {
    dpi = 91.79f;
  } else if (dpi < 25 || dpi > 1000) {
    // A reported 0 also lands here, which keeps the division below defined; 25 and 1000 themselves
    // are kept.
    dpi = 120;
  }
  // The squares are 32-bit products, as the device reports whole pixels; they are summed as floats.
  const auto widthSquared = static_cast<int32_t>(int64_t{screen.width} * screen.width);
  const auto heightSquared = static_cast<int32_t>(int64_t{screen.height} * screen.height);
  return std::sqrt(static_cast<float>(widthSquared) + static_cast<float>(heightSquared)) / dpi;
}

std::optional<std::string> Quorvel::ReverseString(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  std::vector<std::string_view> characters;
  for (auto at = text->begin(); at != text->end();) {
    const auto start = at;
    // Moves `at` past one whole code point and throws on malformed UTF-8.
    utf8::next(at, text->end());
    characters.emplace_back(start, at);
  }
  std::string reversed;
  reversed.reserve(text->size());
  for (auto character = characters.rbegin(); character != characters.rend(); ++character) reversed += *character;
  return reversed;
}

}  // namespace gh
