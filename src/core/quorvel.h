// Small helpers shared by every screen: texts for time spans, the clock pattern, Roman numerals, the internet check,
// the screen's size in inches, copying a scene object under a parent, and typed reads from decoded JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "core/time_span.h"

namespace gh {

class D;

// What the internet check reads: the player's privacy consent, the device's network state and two developer switches.
struct InternetState {
  bool consentGiven = false;
  bool networkReachable = false;
  bool debugNoInternet = false;
  bool debugMenu = false;
};

// The screen as the device reports it.
struct ScreenMetrics {
  int width = 0;
  int height = 0;
  float dpi = 0;
};

class Quorvel {
 public:
  // By the span's largest unit: "1d 2h 0m 0s", "1h 0m 5s", "2 mins", "1m 30s", "59s".
  static std::string TimeSpanString(TimeSpan ts);
  // "25h 10m"; a span of no length, or a negative one, as "0 mins".
  static std::string TimeSpanStringHoursMinutes(TimeSpan ts);
  // "26h 03m 04s": days count as 24 hours each.
  static std::string TimeSpanStringCountdown(TimeSpan ts);

  // The clock pattern for the device's system language, given as a language tag such as "en" or "de_DE".
  static std::string GetTimePattern(std::string_view systemLanguage);

  // Throws std::out_of_range for a negative value; 0 gives the empty text.
  static std::string ToRomanNumeral(int value);

  // Whether online services may be used now; a simulated outage is logged as a warning.
  static bool InternetReachable(const InternetState& state);

  // The diagonal in inches, and the dots per inch it was measured at. Inside the development editor the reported dpi
  // is replaced by that of a desktop monitor; on a device a value that cannot be right is replaced by 120.
  static float ScreenInches(const ScreenMetrics& screen, bool inEditor, float& dpi);

  // A copy of `original` under `parent`, at the copy's own local position and at scale 1. The scene provides
  // Instantiate(node), and a node provides SetParent, LocalPosition, SetLocalPosition and SetLocalScale.
  template <class Scene, class Node>
  static Node& ProperClone(Scene& scene, const Node& original, Node& parent) {
    Node& copy = scene.Instantiate(original);
    const auto position = copy.LocalPosition();
    copy.SetParent(parent);
    copy.SetLocalScale({1, 1, 1});
    copy.SetLocalPosition(position);
    return copy;
  }

  // The text's characters in reverse order; none for none. A character is never split into its bytes.
  static std::optional<std::string> ReverseString(std::optional<std::string_view> text);

  // Member `field` of a decoded JSON object converted to T, or T's default when the object or the member is missing or
  // null. A value that does not convert throws the JSON library's type error.
  template <class T, class Json = nlohmann::json>
  static T GetField(const std::type_identity_t<Json>* table, std::string_view field) {
    if (table == nullptr) return T{};
    const auto member = table->find(field);
    if (member == table->end() || member->is_null()) return T{};
    return member->template get<T>();
  }
};

}  // namespace gh
