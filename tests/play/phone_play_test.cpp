// Playing with the phone and the bottom bar as a player does: through taps on what the screen shows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/temp_folder.h"
#include "tools/drive/driver.h"

namespace gh {
namespace {

using nlohmann::json;

struct PhonePlay : ::testing::Test {
  test::TempFolder data;
  Driver driver{{.data_dir = data.path().string()}};

  json Do(const json& command) {
    json answer = json::parse(driver.Command(command.dump()));
    EXPECT_TRUE(answer["ok"].get<bool>()) << command.dump() << ": " << answer.dump();
    return answer;
  }
  // A returning player, past the consent panel.
  void Launch(bool firstPlay = false) {
    if (!firstPlay) Do({"set", "GHDAT_6", 0});
    Do({"launch"});
    Do({"wait", 0.5});
    Do({"tap", "ConsentAccept"});
    Do({"wait", 1});
    // The start-up disclaimer: a returning player taps it away, a new player reads it to the end.
    if (!firstPlay) Do({"tap", "Disclaimer"});
    Do({"wait", firstPlay ? 9 : 1});
  }
  bool Shows(const std::string& name) {
    json look = Do({"look"});
    for (const char* kind : {"controls", "labels"})
      for (const json& item : look[kind])
        if (item["name"] == name || item.value("text", "") == name) return !item["covered"].get<bool>();
    return false;
  }
};

TEST_F(PhonePlay, ThePhoneButtonOpensTheHomeScreenAndTheStoreClosesItWithOneHomePress) {
  Launch();
  ASSERT_TRUE(Shows("BarMenu"));
  Do({"tap", "BarMenu"});
  Do({"wait", 1});
  EXPECT_TRUE(Shows("PhoneHome"));
  EXPECT_TRUE(Shows("OpenCasino"));
  EXPECT_FALSE(Shows("BarMenu")) << "the bar slides away under the phone";

  Do({"tap", "OpenStore"});
  Do({"wait", 1});
  EXPECT_TRUE(Shows("STORE"));
  Do({"tap", "OpenStoreExchange"});  // not built yet: nothing opens
  Do({"wait", 1});
  EXPECT_TRUE(Shows("STORE"));
  Do({"tap", "PhoneHome"});
  Do({"wait", 1});
  EXPECT_FALSE(Shows("PhoneHome"));
  EXPECT_TRUE(Shows("BarMenu"));
}

TEST_F(PhonePlay, TheBarsTimeTravelButtonOpensTheTimeTravelFolderAndMoreStepsBackToTheHomeScreen) {
  Launch();
  Do({"tap", "BarTimeTravel"});
  Do({"wait", 1});
  EXPECT_TRUE(Shows("TIME TRAVEL"));
  EXPECT_TRUE(Shows("OpenTasks"));
  Do({"tap", "PhoneHome"});  // the Time Travel folder opened from the bar closes the phone at once
  Do({"wait", 1});
  EXPECT_FALSE(Shows("PhoneHome"));

  Do({"tap", "BarMenu"});
  Do({"wait", 1});
  Do({"tap", "OpenMore"});
  Do({"wait", 1});
  EXPECT_TRUE(Shows("OpenMoreSettings"));
  EXPECT_FALSE(Shows("OpenMoreReddit")) << "no forum address is set";
  Do({"tap", "PhoneHome"});
  Do({"wait", 1});
  EXPECT_TRUE(Shows("OpenCasino")) << "back on the home screen";
}

TEST_F(PhonePlay, ANewPlayerStartsWithoutTheBottomBar) {
  Launch(true);
  EXPECT_FALSE(Shows("BarMenu"));
  EXPECT_TRUE(Shows("Balance"));
}

}  // namespace
}  // namespace gh
