// A game in a fresh data folder, driven as a player would, with helpers that read like play.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "tools/drive/driver.h"

namespace gh::play {

class Play : public ::testing::Test {
 protected:
  Play() : folder_(MakeFolder()), driver_(std::make_unique<Driver>(Options())) {}
  ~Play() override {
    driver_.reset();
    std::filesystem::remove_all(folder_);
    for (const auto& folder : others_) std::filesystem::remove_all(folder);
  }

  Driver::Options Options() const {
    Driver::Options options;
    options.data_dir = folder_.string();
    options.config = config_;
    if (!now_.empty()) options.now = now_;
    options.width = size_[0];
    options.height = size_[1];
    return options;
  }
  // From now on the game runs on a screen of this many pixels (the driver is started again, not launched).
  void UseScreen(int width, int height) {
    size_[0] = width;
    size_[1] = height;
    Restart();
  }

  // From now on the game reads this config.json (on its next start).
  void UseConfig(const std::string& json) {
    const std::filesystem::path file = MakeFolder() / "config.json";
    others_.push_back(file.parent_path());
    std::ofstream(file) << json;
    config_ = file.string();
    Restart();
  }
  // A new install on the same machine: a fresh data folder, and the old one left as it was.
  void NewInstall() {
    driver_.reset();
    others_.push_back(folder_);
    folder_ = MakeFolder();
    driver_ = std::make_unique<Driver>(Options());
  }
  // A folder that is removed with the test.
  std::filesystem::path Scratch() {
    others_.push_back(MakeFolder());
    return others_.back();
  }

  // Runs a command; a failed one fails the test with its error.
  nlohmann::json Do(const nlohmann::json& command) {
    nlohmann::json answer = nlohmann::json::parse(driver_->Command(command.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << command.dump() << ": " << answer.dump();
    return answer;
  }
  nlohmann::json Try(const nlohmann::json& command) { return nlohmann::json::parse(driver_->Command(command.dump())); }

  void Launch() { Do({"launch"}); }
  void Quit() { Do({"quit"}); }
  void Wait(double seconds) { Do({"wait", seconds}); }
  void Tap(const std::string& target) { Do({"tap", target}); }
  nlohmann::json Look() { return Do({"look"}); }
  nlohmann::json Get(const std::string& key) { return Do({"get", key})["value"]; }

  bool Shows(const std::string& name) {
    nlohmann::json look = Look();
    for (const auto& group : {"labels", "controls"})
      for (const auto& item : look[group])
        if (item["name"] == name) return true;
    return false;
  }

  // A control of that name that a tap reaches: on screen and under no modal layer.
  bool CanTap(const std::string& name) {
    const nlohmann::json screen = Look();
    for (const auto& item : screen["controls"])
      if (item["name"] == name && !item["covered"].get<bool>()) return true;
    return false;
  }

  // The text of a label on screen, or "" when none of that name shows.
  std::string Text(const std::string& name) {
    const nlohmann::json screen = Look();
    for (const auto& label : screen["labels"])
      if (label["name"] == name) return label["text"].get<std::string>();
    return "";
  }
  // The data folder, for scenarios that do to it what the player's device does.
  const std::filesystem::path& folder() const { return folder_; }
  // The game itself, for scenarios that make it ask something as only a later feature would.
  Driver& driver() { return *driver_; }

  // Launches and accepts the consent and the disclaimer, as a new player does, then lets the room settle.
  void LaunchPastConsent(double settle = 2) {
    Launch();
    Wait(0.5);
    Tap("ConsentAccept");
    Wait(1);
    Tap("Disclaimer");
    Wait(settle);
  }
  // The same for a save that may have answered them already.
  void LaunchPastConsentIfAsked(double settle = 1) {
    Launch();
    Wait(0.5);
    if (Shows("ConsentAccept")) Tap("ConsentAccept");
    Wait(1);
    if (Shows("Disclaimer")) Tap("Disclaimer");
    Wait(settle);
  }

  // Answers whatever popups the game puts up, with their first shown button, and saves the character when the
  // customiser shows, until nothing is left in the way.
  void PassPopups() {
    for (int i = 0; i < 8; ++i) {
      bool answered = false;
      for (const char* button : {"PopupButton2", "PopupButton3", "PopupButton1", "CustomizerSave"})
        if (Shows(button)) {
          Tap(button);
          Wait(1);
          answered = true;
          break;
        }
      if (!answered) return;
    }
  }

  // A new driver process on the same data folder, as a player who comes back.
  // The old one goes first: each driver's log sink hands back the one it found, so they must not overlap.
  void Restart() {
    driver_.reset();
    driver_ = std::make_unique<Driver>(Options());
  }
  // The same, with the clocks set to another moment ("2030-01-17T11:00:00Z").
  void Restart(const std::string& now) {
    now_ = now;
    Restart();
  }

 private:
  static std::filesystem::path MakeFolder() {
    std::random_device random;
    auto folder = std::filesystem::temp_directory_path() / ("glimmerhoard-play-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    return folder;
  }
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> others_;
  std::string config_;
  int size_[2] = {1080, 1920};
  std::string now_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace gh::play
