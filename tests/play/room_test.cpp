#include "play_fixture.h"

namespace gh::play {
namespace {

std::string LabelText(const nlohmann::json& look, const std::string& name) {
  for (const auto& label : look["labels"])
    if (label["name"] == name) return label["text"];
  return {};
}

bool HasSprite(const nlohmann::json& look, const std::string& sprite) {
  for (const auto& name : look["sprites"])
    if (name == sprite) return true;
  return false;
}

TEST_F(Play, TheRoomShowsTheSeatedCharacterWhoSpeaksAndMinesWhenTapped) {
  Do({"set", "GHDAT_6", 0});  // a returning player, who taps the disclaimer away
  Launch();
  Tap("ConsentAccept");
  Wait(1);
  Tap("Disclaimer");
  Wait(1);
  PassPopups();
  nlohmann::json look = Look();
  for (const char* sprite : {"Room0-Rundown", "Desk0-Old-desk_Desk", "CharLegs00", "CharMaleBody", "CharMaleHair1"})
    EXPECT_TRUE(HasSprite(look, sprite)) << sprite;
  const std::string before = LabelText(look, "Balance");
  EXPECT_EQ(LabelText(look, "SpeechText"), "");
  // The tap reaches the character, not the mining area under it: a remark, and a coin all the same.
  Tap("CharacterTouch");
  Wait(1.5);
  EXPECT_NE(LabelText(Look(), "SpeechText"), "");
  for (int i = 0; i < 2; ++i) {
    Tap("CharacterTouch");
    Wait(0.5);
  }
  Wait(2);
  EXPECT_NE(LabelText(Look(), "Balance"), before);
  // The middle of the mining area is free of the character.
  EXPECT_EQ(Do({"tap", nlohmann::json::array({0, 0})})["ok"], true);
}

TEST_F(Play, TheSavedLookIsTheOneAtTheDesk) {
  Do({"set", "GHDAT_44", 1});   // female
  Do({"set", "GHDAT_39", 8});   // the braid
  Do({"set", "GHDAT_40", 99});  // no such hat: drawn bare-headed
  Launch();
  Tap("ConsentAccept");
  Wait(0.5);
  nlohmann::json look = Look();
  EXPECT_TRUE(HasSprite(look, "CharFemaleHair8"));
  EXPECT_TRUE(HasSprite(look, "CharFemaleHair8-Extra"));
  for (const auto& name : look["sprites"]) EXPECT_EQ(name.get<std::string>().rfind("CharHat", 0), std::string::npos);
}

}  // namespace
}  // namespace gh::play
