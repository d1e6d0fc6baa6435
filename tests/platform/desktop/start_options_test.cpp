/*
 * Checks how a command line and an environment become StartOptions, and how the start
 * configuration is loaded from them. Parse hands ParseStartOptions made-up arguments, variables
 * and output streams, so the real ones play no part. What comes back is either the options to
 * start with or an exit code.
 */
#include "platform/desktop/start_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/temp_folder.h"

namespace gh {
namespace {

using ::testing::HasSubstr;

// The lookup keeps its own copy of the map, so it may outlive the argument. A name not in the map
// gives nullopt.
EnvLookup Env(std::map<std::string, std::string> values) {
  return [values](const char* name) -> std::optional<std::string> {
    auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

struct Parsed {
  std::variant<StartOptions, int> result;
  std::string out;
  std::string err;
};

Parsed Parse(std::vector<const char*> args, const EnvLookup& env = Env({{"HOME", "/home/ada"}})) {
  // The program's name takes the place of argv[0], ahead of the options.
  args.insert(args.begin(), "glimmerhoard");
  std::ostringstream out, err;
  Parsed parsed{ParseStartOptions(static_cast<int>(args.size()), args.data(), out, err, env), {}, {}};
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

TEST(StartOptionsTest, TheDataFolderComesFromTheOptionOrTheXdgFolders) {
  struct Case {
    std::vector<const char*> args;
    std::map<std::string, std::string> env;
    const char* data;
  };
  // --data is taken as it stands, while the XDG folders get the game's name added. A relative
  // XDG_DATA_HOME is ignored and HOME decides.
  const Case cases[] = {
      {{"--data", "/tmp/save"}, {{"HOME", "/home/ada"}}, "/tmp/save"},
      {{}, {{"HOME", "/home/ada"}}, "/home/ada/.local/share/glimmerhoard"},
      {{}, {{"HOME", "/home/ada"}, {"XDG_DATA_HOME", "/data"}}, "/data/glimmerhoard"},
      {{}, {{"HOME", "/home/ada"}, {"XDG_DATA_HOME", "relative"}}, "/home/ada/.local/share/glimmerhoard"},
  };
  for (const Case& c : cases) {
    Parsed parsed = Parse(c.args, Env(c.env));
    ASSERT_TRUE(std::holds_alternative<StartOptions>(parsed.result)) << parsed.err;
    EXPECT_EQ(std::get<StartOptions>(parsed.result).data, c.data);
  }
}

TEST(StartOptionsTest, HelpVersionAndBadOptionsEndTheStart) {
  Parsed help = Parse({"--help"});
  // std::get throws if options came back instead, which fails the test too.
  EXPECT_EQ(std::get<int>(help.result), 0);
  EXPECT_THAT(help.out, HasSubstr("--config"));
  Parsed version = Parse({"--version"});
  EXPECT_EQ(std::get<int>(version.result), 0);
  EXPECT_THAT(version.out, HasSubstr("Glimmerhoard 1."));
  Parsed bad = Parse({"--bogus"});
  EXPECT_EQ(std::get<int>(bad.result), 2);
  EXPECT_THAT(bad.err, HasSubstr("--bogus"));
  Parsed missing = Parse({"--data"});
  EXPECT_EQ(std::get<int>(missing.result), 2);
  EXPECT_THAT(missing.err, HasSubstr("--data"));
}

TEST(StartOptionsTest, AGivenConfigMustExistTheDefaultOneMayNot) {
  test::TempFolder folder;
  SettingsRegistry registry;
  StartOptions options{folder.path(), std::nullopt};
  EXPECT_NO_THROW(LoadStartConfig(options, registry));
  // The default file may be absent, but once it exists an unknown key in it is an error.
  std::ofstream(folder.path() / "config.json") << R"({"no.such": 1})";
  EXPECT_THROW(LoadStartConfig(options, registry), ConfigError);
  options.config = folder.path() / "absent.json";
  try {
    LoadStartConfig(options, registry);
    FAIL();
  } catch (const ConfigError& error) {
    EXPECT_THAT(error.what(), HasSubstr("absent.json"));
  }
}

}  // namespace
}  // namespace gh
