/*
 * Checks how Config::Parse reads JSON against the settings declared in a registry: values override
 * defaults, and unknown keys, wrong types and malformed input raise a ConfigError that says what
 * was wrong. The tests share one set of declared settings with one of each value type.
 */
#include "platform/config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/platform_settings.h"

namespace gh {
namespace {

using ::testing::HasSubstr;

constexpr Setting<bool> kFlag{"test.flag", false, "A switch"};
constexpr Setting<int64_t> kCount{"test.count", 3, "A count"};
constexpr Setting<double> kRate{"test.rate", 0.5, "A rate"};
constexpr Setting<std::string> kName{"test.name", "ada", "A name"};
constexpr SettingInfo kTestSettings[] = {kFlag, kCount, kRate, kName};

// Builds a new registry for each test, since adding the same settings to one registry twice is an
// error.
SettingsRegistry TestRegistry() {
  SettingsRegistry registry;
  registry.Add(kTestSettings);
  return registry;
}

TEST(ConfigTest, OverridesDefaultsAndSkipsComments) {
  SettingsRegistry registry = TestRegistry();
  // The key that starts with // is skipped; read as a setting, its text value would be rejected. A
  // whole number such as 2 is accepted for a double.
  Config config = Config::Parse(registry, R"({"// test.count": "help", "test.count": -4, "test.rate": 2,
                                              "test.flag": true})",
                                "config.json");
  EXPECT_EQ(config.Get(kCount), -4);
  EXPECT_EQ(config.Get(kRate), 2.0);
  EXPECT_TRUE(config.Get(kFlag));
  EXPECT_EQ(config.Get(kName), "ada");
  // Get still returns the default here, so only IsSet tells whether the input held the key.
  EXPECT_FALSE(config.IsSet("test.name"));
}

TEST(ConfigTest, ErrorsNameTheKey) {
  SettingsRegistry registry = TestRegistry();
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"test.cuont": 1})", "cfg.json: unknown key \"test.cuont\""},
      {R"({"test.count": 1.5})", "\"test.count\" must be a whole number"},
      {R"({"test.count": "3"})", "\"test.count\" must be a whole number"},
      {R"({"test.flag": 1})", "\"test.flag\" must be true or false"},
      {R"({"test.rate": "fast"})", "\"test.rate\" must be a number"},
      {R"({"test.name": {"first": "ada"}})", "\"test.name\" must be a text"},
      {R"({"test.count": 1,})", "cfg.json: not valid JSON"},
      {R"([1, 2])", "cfg.json: must hold one JSON object"},
  };
  for (const Case& c : cases) {
    try {
      Config::Parse(registry, c.json, "cfg.json");
      // Reached only when Parse does not throw, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const ConfigError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.json;
    }
  }
  EXPECT_THROW(registry.Add(kTestSettings), ConfigError);  // a key declared twice
}

}  // namespace
}  // namespace gh
