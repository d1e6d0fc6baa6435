/*
 * Launches and quits once so that a good copy of the save exists, overwrites preferences.db with
 * plain text, then restarts and checks the restore message, the remembered consent and the damaged
 * file kept in the data directory.
 */
#include <filesystem>
#include <fstream>

#include "play_fixture.h"

namespace gh::play {
namespace {

bool ShowsText(const nlohmann::json& look, const std::string& text) {
  for (const auto& label : look["labels"])
    if (label["text"].get<std::string>().find(text) != std::string::npos && !label["covered"].get<bool>()) return true;
  return false;
}

TEST_F(Play, ADamagedSaveIsSetAsideTheLastGoodCopyLoadedAndThePlayerTold) {
  Launch();
  Tap("ConsentAccept");
  Quit();  // the answer is flushed, and a good copy taken
  {
    // Truncating drops the whole database, and the inner block closes the stream so that the text
    // is written out before Restart.
    std::ofstream damage(Options().data_dir + "/preferences.db", std::ios::binary | std::ios::trunc);
    damage << "this is not a database any more, just the mess a dying disk leaves behind";
  }
  Restart();
  Launch();
  Wait(1);
  nlohmann::json look = Look();
  EXPECT_TRUE(ShowsText(look, "SAVE RESTORED"));
  EXPECT_TRUE(ShowsText(look, "last good save was loaded"));
  EXPECT_FALSE(Shows("ConsentAccept"));  // the answer came back with the copy
  bool kept = false;
  for (const auto& entry : std::filesystem::directory_iterator(Options().data_dir))
    kept = kept || entry.path().filename().string().find("damaged") != std::string::npos;
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace gh::play
