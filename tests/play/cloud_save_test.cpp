// A game saved to the cloud on one install comes back on a new one, through the offer of the first start.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/play/play_fixture.h"

namespace gh::play {
namespace {

// Runs the game against a scratch folder that plays the cloud. The game reaches it through the
// configuration, while the tests plant, inspect and remove files in cloud_ directly. UseCloud and
// SeedPlayer come before the launch, since the driver refuses to set values while the game runs.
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

  // A cloud file as another device of this game left it: its body and what the platform knows of it.
  void PutCloudFile(const std::string& name, const std::string& body, int64_t modified, double played) {
    std::filesystem::create_directories(cloud_);
    // Each stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the game lists the folder.
    std::ofstream(cloud_ / (name + ".save"), std::ios::binary) << body;
    std::ofstream(cloud_ / (name + ".json"))
        << nlohmann::json{{"description", "Device: PixelX"}, {"modified", modified}, {"playedSeconds", played}};
  }

  // The rows' labels of that name, top row first.
  std::vector<std::string> RowTexts(const std::string& name) {
    // The height is stored negated so that an ascending sort puts the top row first: heights 100
    // and -50 become -100 and 50.
    std::vector<std::pair<double, std::string>> rows;
    const nlohmann::json screen = Look();
    for (const auto& label : screen["labels"])
      if (label["name"] == name) rows.emplace_back(-label["y"].get<double>(), label["text"].get<std::string>());
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> texts;
    for (const auto& row : rows) texts.push_back(row.second);
    return texts;
  }

  // A button of the lowest row.
  nlohmann::json LowestRow(const std::string& name) {
    // Stays null when no control has that name; otherwise it becomes an array of x and y, which
    // the tap command takes as a point. On equal heights the first control found wins.
    nlohmann::json at;
    const nlohmann::json screen = Look();
    for (const auto& control : screen["controls"])
      if (control["name"] == name && (at.is_null() || control["y"].get<double>() < at[1].get<double>()))
        at = {control["x"], control["y"]};
    return at;
  }

  void PassStart() { LaunchPastConsent(); }

  // All eight values differ, so a restore that swapped two eras or mixed up the two kinds of key
  // would not pass.
  static constexpr std::pair<const char*, int> kEraValues[] = {
      {"GHDAT_31", 3}, {"GHDAT_E2-31", 5}, {"GHDAT_E3-31", 7}, {"GHDAT_E4-31", 9},
      {"GHDAT_32", 2}, {"GHDAT_E2-32", 4}, {"GHDAT_E3-32", 6}, {"GHDAT_E4-32", 8},
  };
  std::filesystem::path cloud_ = Scratch();
};

TEST_F(CloudSave, ASaveFromOneInstallIsRestoredOnANewOneWithEveryEra) {
  UseCloud();
  SeedPlayer();
  LaunchPastConsent();
  for (int i = 0; i < 30; ++i) Tap("MiningArea");
  Wait(3);
  OpenCloudSave();
  Tap("CloudSaveNow");
  Wait(1);
  Tap("PopupButton3");  // SAVE!
  Wait(1);
  EXPECT_NE(Text("CloudStatus").find("Today"), std::string::npos) << Text("CloudStatus");
  // Read after the save and before quitting, to be compared on the new install. The string check
  // matters: a missing key would give null on both sides and the comparison would pass for
  // nothing.
  const nlohmann::json balance = Get("GHDAT_215");
  ASSERT_TRUE(balance.is_string());
  Quit();

  // UseCloud is not called again, so the test relies on the configuration and the cloud folder
  // outliving the new install.
  NewInstall();
  Launch();
  Wait(0.5);
  Tap("ConsentAccept");
  Wait(9);
  Tap("PopupButton2");  // the welcome
  Wait(2);
  Tap("CustomizerSave");
  Wait(2);
  // Fatal on failure, because the taps that follow only make sense while this offer is open.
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
  // Opening an output stream does not create directories, so the folder has to exist before the
  // first body is written.
  std::filesystem::create_directories(cloud_);
  // Truncated, empty, the wrong type and noise, each under a name the list shows.
  const std::pair<const char*, std::string> kFiles[] = {
      {"ZIDoze1_11__Phone__Trunc", "{\"GHDAT_E2-31\": \"50\", \"GHDAT_31"},
      {"ZIDoze1_12__Phone__Empty", ""},
      {"ZIDoze1_13__Phone__Array", "[\"GHDAT_E2-31\", \"50\"]"},
      {"ZIDoze1_14__Phone__Noise", std::string("\x9f\x03\xff{\x00zz", 7)},
  };
  LaunchPastConsent();
  for (const auto& [name, body] : kFiles) {
    // Only the .save is written, so a file without its .json must still get a row that can be
    // tapped.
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
    // Removed in each round so that the one row to restore is the next round's file. OpenCloudSave
    // starts at BarMenu, so the phone has to be left as well.
    std::filesystem::remove(cloud_ / (std::string(name) + ".save"));
    Tap("PhoneHome");
    Wait(1);
    Tap("PhoneHome");
    Wait(1);
  }
}

TEST_F(CloudSave, TheListHoldsOnlyThisGamesFilesNewestFirstAndRestoresOnceInEightHours) {
  UseCloud();
  SeedPlayer();
  constexpr int64_t kTodayHalfPastNine = 1894699800;  // 2030-01-15 09:30 UTC, the driver's morning
  constexpr int64_t kFiveDaysAgo = 1894298700;        // 2030-01-10 18:05 UTC
  // The four files probe the edges of the list. 61 seconds of play earn a line and 60 do not; a
  // name ending in two underscores still has three parts, the last one empty, and falls back to
  // the label Device.
  PutCloudFile("ZIDoze1_42__PixelX__Zed", "{}", kFiveDaysAgo, 61);
  PutCloudFile("ZIDoze2_42__PixelX__", "{}", kTodayHalfPastNine, 60);
  PutCloudFile("ZIDoze3_42__PixelX", "{}", kTodayHalfPastNine, 0);  // two parts
  PutCloudFile("Backup__a__b", "{}", kTodayHalfPastNine, 0);        // another game's
  PassStart();
  OpenCloudSave();
  Tap("CloudList");
  Wait(2);
  EXPECT_EQ(RowTexts("LabelDevice"), (std::vector<std::string>{"Device:\nPixelX", "Zed\nPixelX"}));
  EXPECT_EQ(RowTexts("LabelName"), (std::vector<std::string>{"Today 9:30 AM", "1/10/2030 6:05 PM\nTime Played: 1m 1s"}))
      << "a minute of play is not worth a line";

  Tap("CloudRestore");  // the top row
  Wait(1);
  ASSERT_NE(Text("LabelContent").find("ONCE EVERY 8 HOURS"), std::string::npos) << Text("LabelContent");
  Tap("PopupButton3");
  Wait(2);
  EXPECT_EQ(Text("LabelContent"), "Save Game Restored!");
  Tap("PopupButton2");
  Wait(1);
  OpenCloudSave();  // the restored game starts afresh, with the phone closed
  Tap("CloudList");
  Wait(2);
  Tap("CloudRestore");
  Wait(1);
  // The waits since the first restore add up to seconds, so just under eight hours remain, shown
  // as 7h 59m. Searching backwards from position 0 matches only at the start, which leaves the
  // changing rest of the text unchecked.
  const std::string refused = Text("LabelContent");
  EXPECT_EQ(refused.rfind("It's too soon since your last restore.\n\nPlease try again in:\n7h 59m", 0), 0u) << refused;
  EXPECT_FALSE(Shows("PopupButton3")) << "no way past the throttle";
}

TEST_F(CloudSave, WithTheDebugMenuTheThrottleTellsButLetsTheRestoreThrough) {
  UseConfig("{\"cloud.folder\": \"" + cloud_.string() + "\", \"developer.debugMenu\": true}");
  SeedPlayer();
  PutCloudFile("ZIDoze1_42__PixelX__Zed", "{}", 1894298700, 0);
  PassStart();
  // The first pass restores normally and starts the timer; the second meets it, gets a notice to
  // close, and then the usual confirmation. 28800 is eight hours in seconds.
  for (int restore = 0; restore < 2; ++restore) {
    OpenCloudSave();
    Tap("CloudList");
    Wait(2);
    Tap("CloudRestore");
    Wait(1);
    if (restore == 1) {
      const std::string told = Text("LabelContent");
      EXPECT_EQ(told.rfind("Debug mode is skipping restore timer check.\n\n(Seconds Passed: ", 0), 0u) << told;
      EXPECT_NE(told.find(" < 28800)"), std::string::npos) << told;
      Tap("PopupButton2");
      Wait(1);
    }
    Tap("PopupButton3");  // RESTORE!
    Wait(2);
    EXPECT_EQ(Text("LabelContent"), "Save Game Restored!") << restore;
    Tap("PopupButton2");
    Wait(1);
  }
}

TEST_F(CloudSave, TheDevelopmentEditorHasNoCloudToSaveTo) {
  UseConfig("{\"cloud.folder\": \"" + cloud_.string() + "\", \"developer.editor\": true}");
  SeedPlayer();
  PassStart();
  OpenCloudSave();
  Tap("CloudSaveNow");
  Wait(1);
  Tap("PopupButton3");  // SAVE!
  Wait(1);
  EXPECT_EQ(Text("CloudStatus"), "Error:\nAndroid Not Functional In Editor");
  // The error text alone would not show that nothing was written. The call throws if the folder
  // does not exist.
  EXPECT_TRUE(std::filesystem::is_empty(cloud_));
}

TEST_F(CloudSave, SaveGameDeletedShowsOnlyWhenTheFileIsGone) {
  UseCloud();
  SeedPlayer();
  PutCloudFile("ZIDoze1_42__PixelX__Zed", "{}", 1894298700, 0);
  PutCloudFile("ZIDoze2_42__PixelX__Zed", "{}", 1894699800, 0);
  PassStart();
  OpenCloudSave();
  Tap("CloudList");
  Wait(2);
  // The older file sits in the lower row, as the list runs newest first, so it has to be tapped by
  // position; a tap by name goes to the top row.
  Do({"tap", LowestRow("CloudDelete")});
  Wait(1);
  Tap("PopupButton3");  // DELETE!
  Wait(1);
  EXPECT_EQ(Text("LabelContent"), "Save Game Deleted!");
  EXPECT_FALSE(std::filesystem::exists(cloud_ / "ZIDoze1_42__PixelX__Zed.save"));
  Tap("PopupButton2");
  Wait(1.5);
  EXPECT_EQ(RowTexts("LabelName").size(), 1u) << "the list is read again";

  // Gone from the cloud meanwhile: the delete fails and says why.
  Tap("CloudDelete");
  Wait(1);
  // Removed while the confirmation is already open, so the game still holds a row for a file that
  // no longer exists.
  std::filesystem::remove(cloud_ / "ZIDoze2_42__PixelX__Zed.save");
  Tap("PopupButton3");
  Wait(1);
  EXPECT_EQ(Text("CloudLoading"), "Error: NotFound");
  EXPECT_NE(Text("LabelContent"), "Save Game Deleted!");
}

TEST_F(CloudSave, AnUnwritableCloudFolderShowsTheErrorRightAfterTheAttempt) {
  const std::filesystem::path notAFolder = Scratch() / "cloud";
  // A plain file in the folder's place makes both saving and listing fail, without depending on
  // the permissions of the user who runs the tests.
  std::ofstream(notAFolder) << "a file where the folder should be";
  UseConfig("{\"cloud.folder\": \"" + notAFolder.string() + "\"}");
  SeedPlayer();
  PassStart();
  OpenCloudSave();
  EXPECT_EQ(Text("CloudStatus"), "Last Cloud Save:\nN/A");
  Tap("CloudSaveNow");
  Wait(1);
  Tap("PopupButton3");  // SAVE!
  Wait(1);
  EXPECT_EQ(Text("CloudStatus"), "Error:\nFailed saving data: StorageError");
  Tap("CloudList");
  Wait(2);
  EXPECT_EQ(Text("CloudLoading"), "Error: Could not load saved games list. Error: StorageError");
  Tap("CloudBack");
  Wait(1);
  Tap("PhoneHome");
  Wait(1);
  Tap("OpenCloudSave");
  Wait(1.5);
  EXPECT_EQ(Text("CloudStatus"), "Last Cloud Save:\nN/A") << "a stored error shows only right after the attempt";
}

}  // namespace
}  // namespace gh::play
