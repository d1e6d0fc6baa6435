/*
 * Parses the example config with the real registry, then walks the registry so that a setting
 * whose key, default or help text is missing or different there fails by name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scene/game_settings.h"

namespace gh {
namespace {

TEST(GameSettings, TheExampleDocumentsEverySettingWithItsDefault) {
  std::ifstream file(GLIMMERHOARD_SOURCE_DIR "/config.example.json");
  std::stringstream text;
  text << file.rdbuf();
  const SettingsRegistry& registry = GameSettings();
  ASSERT_NO_THROW(Config::Parse(registry, text.str(), "config.example.json"));
  nlohmann::json example = nlohmann::json::parse(text.str());
  for (const SettingInfo& setting : registry.All()) {
    std::string key(setting.key);
    ASSERT_TRUE(example.contains(key)) << key << " is missing";
    // Compared as JSON text, so 1 and 1.0 count as different.
    EXPECT_EQ(example[key].dump(), DefaultAsJson(setting)) << key;
    EXPECT_EQ(example.value("// " + key, ""), setting.help) << key;
  }
}

}  // namespace
}  // namespace gh
