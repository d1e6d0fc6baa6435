// A game saved to the cloud on one install comes back on a new one, through the offer of the first start.
#include <filesystem>
#include <fstream>

#include "tests/play/play_fixture.h"

namespace gh::play {
namespace {

class CloudSave : public Play {
 protected:
  void UseCloud() { UseConfig("{\"cloud.folder\": \"" + cloud_.string() + "\"}"); }

  // A returning player past the tutorial, with a few values in every era.
  void SeedPlayer() {
    Do({"set", "GHDAT_6", 0});
    Do({"set", "GHDAT_27", 3});
    Do({"set", "GHDAT_34", "Ada"});
    for (const auto& [key, value] : kEraValues) Do({"set", key, value});
  }

  void OpenCloudSave() {
    Tap("BarMenu");
    Wait(1);
    Tap("OpenCloudSave");
    Wait(1.5);
  }

  static constexpr std::pair<const char*, int> kEraValues[] = {
      {"GHDAT_31", 3}, {"GHDAT_E2-31", 5}, {"GHDAT_E3-31", 7}, {"GHDAT_E4-31", 9},
      {"GHDAT_32", 2}, {"GHDAT_E2-32", 4}, {"GHDAT_E3-32", 6}, {"GHDAT_E4-32", 8},
  };
  std::filesystem::path cloud_ = Scratch();
};

TEST_F(CloudSave, ASaveFromOneInstallIsRestoredOnANewOneWithEveryEra) {
  UseCloud();
  SeedPlayer();
  Launch();
  Wait(0.5);
  Tap("ConsentAccept");
  Wait(1);
  Tap("Disclaimer");
  Wait(2);
  for (int i = 0; i < 30; ++i) Tap("MiningArea");
  Wait(3);
  OpenCloudSave();
  Tap("CloudSaveNow");
  Wait(1);
  Tap("PopupButton3");  // SAVE!
  Wait(1);
  EXPECT_NE(Text("CloudStatus").find("Today"), std::string::npos) << Text("CloudStatus");
  const nlohmann::json balance = Get("GHDAT_215");
  ASSERT_TRUE(balance.is_string());
  Quit();

  NewInstall();
  Launch();
  Wait(0.5);
  Tap("ConsentAccept");
  Wait(9);
  Tap("PopupButton2");  // the welcome
  Wait(2);
  Tap("CustomizerSave");
  Wait(2);
  ASSERT_NE(Text("LabelContent").find("You have Cloud save games available!"), std::string::npos);
  Tap("PopupButton3");  // YES!
  Wait(2);
  Tap("CloudList");
  Wait(2);
  EXPECT_NE(Text("LabelDevice").find("Ada"), std::string::npos);
  Tap("CloudRestore");
  Wait(1);
  Tap("PopupButton3");  // RESTORE!
  Wait(2);
  EXPECT_EQ(Text("LabelContent"), "Save Game Restored!");
  for (const auto& [key, value] : kEraValues) EXPECT_EQ(Get(key), value) << key;
  EXPECT_EQ(Get("GHDAT_215"), balance);
  EXPECT_EQ(Get("GHDAT_34"), "Player") << "the character's name stays the device's own: a snapshot never holds it";
}

TEST_F(CloudSave, ADamagedCloudFileIsRefusedAndChangesNothing) {
  UseCloud();
  SeedPlayer();
  std::filesystem::create_directories(cloud_);
  // Truncated, empty, the wrong type and noise, each under a name the list shows.
  const std::pair<const char*, std::string> kFiles[] = {
      {"ZIDoze1_11__Phone__Trunc", "{\"GHDAT_E2-31\": \"50\", \"GHDAT_31"},
      {"ZIDoze1_12__Phone__Empty", ""},
      {"ZIDoze1_13__Phone__Array", "[\"GHDAT_E2-31\", \"50\"]"},
      {"ZIDoze1_14__Phone__Noise", std::string("\x9f\x03\xff{\x00zz", 7)},
  };
  Launch();
  Wait(0.5);
  Tap("ConsentAccept");
  Wait(1);
  Tap("Disclaimer");
  Wait(2);
  for (const auto& [name, body] : kFiles) {
    std::ofstream(cloud_ / (std::string(name) + ".save"), std::ios::binary) << body;
    OpenCloudSave();
    Tap("CloudList");
    Wait(2);
    Tap("CloudRestore");
    Wait(1);
    Tap("PopupButton3");
    Wait(2);
    EXPECT_EQ(Text("CloudLoading"), "Error: Invalid or corrupt data returned from cloud: 1") << name;
    for (const auto& [key, value] : kEraValues) EXPECT_EQ(Get(key), value) << name << " " << key;
    std::filesystem::remove(cloud_ / (std::string(name) + ".save"));
    Tap("PhoneHome");
    Wait(1);
    Tap("PhoneHome");
    Wait(1);
  }
}

}  // namespace
}  // namespace gh::play
