// A game in a fresh data folder, driven one command at a time; answers come back as JSON.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "tools/drive/driver.h"

namespace gh {

class PlayTest : public ::testing::Test {
 protected:
  PlayTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("gh-play-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    std::filesystem::remove_all(folder_);
    driver_ = std::make_unique<Driver>(Driver::Options{.data_dir = folder_.string()});
  }
  ~PlayTest() override {
    driver_.reset();
    std::filesystem::remove_all(folder_);
  }

  nlohmann::json Do(const nlohmann::json& command) {
    nlohmann::json answer = nlohmann::json::parse(driver_->Command(command.dump()));
    EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
    return answer;
  }
  // The text of a label on screen, or "" when none of that name shows.
  std::string Text(const std::string& name) {
    const nlohmann::json screen = Do({"look"});
    for (const auto& label : screen["labels"])
      if (label["name"] == name) return label["text"].get<std::string>();
    return "";
  }
  // Launches and accepts the consent panel when it shows.
  void LaunchAndAccept() {
    Do({"launch"});
    Do({"wait", 0.1});
    const nlohmann::json screen = Do({"look"});
    for (const auto& control : screen["controls"])
      if (control["name"] == "ConsentAccept") {
        Do({"tap", "ConsentAccept"});
        break;
      }
    Do({"wait", 2});
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace gh
