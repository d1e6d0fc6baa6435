// A returning player past the tutorial, with helpers that open the phone's More apps as a player does.
#pragma once

#include <cstring>
#include <string>

#include "platform/base64.h"
#include "play_fixture.h"

namespace gh::play {

inline std::string SavedDouble(double value) {
  uint8_t bytes[8];
  std::memcpy(bytes, &value, 8);
  return Base64Encode(bytes);
}

inline double SavedDoubleValue(const nlohmann::json& text) {
  auto bytes = Base64Decode(text.get<std::string>());
  double value = 0;
  if (bytes && bytes->size() == 8) std::memcpy(&value, bytes->data(), 8);
  return value;
}

class UtilityApps : public Play {
 protected:
  void ReturningPlayer() {
    Do({"set", "GHDAT_6", 0});   // not the first play
    Do({"set", "GHDAT_27", 5});  // past the tutorial
  }
  // Launches and passes the consent panel and the disclaimer (a development build shows none).
  void LaunchAndPass() {
    Launch();
    Wait(0.5);
    if (Shows("ConsentAccept")) Tap("ConsentAccept");  // asked at the first start only
    Wait(1);
    if (Shows("Disclaimer")) Tap("Disclaimer");
    Wait(2);
  }
  // From the play screen: the phone, the More folder, then the app's icon.
  void OpenMoreApp(const std::string& icon) {
    Tap("BarMenu");
    Wait(1);
    Tap("OpenMore");
    Wait(1);
    Tap(icon);
    Wait(1);
  }
  std::string VeriduviCount() { return Text("VeriduviCount"); }
  // Whether some label on screen reads exactly this.
  bool ShowsText(const std::string& text) {
    const nlohmann::json screen = Look();
    for (const auto& label : screen["labels"])
      if (label["text"] == text) return true;
    return false;
  }
};

}  // namespace gh::play
