/*
 * Turns the command line and environment into a data folder and an optional settings file, then
 * loads the configuration from them. The environment is reached through EnvLookup, so a caller can
 * supply its own.
 */
#include "platform/desktop/start_options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <ostream>

namespace gh {

namespace fs = std::filesystem;

std::optional<std::string> SystemEnv(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

fs::path DefaultDataFolder(const EnvLookup& env) {
  // A relative XDG_DATA_HOME is invalid and to be ignored.
  if (std::optional<std::string> xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return fs::path(*xdg) / "glimmerhoard";
  }
  std::optional<std::string> home = env("HOME");
  // HOME=/home/player gives /home/player/.local/share/glimmerhoard; without HOME the path starts
  // at the current folder.
  return fs::path(home.value_or(".")) / ".local" / "share" / "glimmerhoard";
}

std::variant<StartOptions, int> ParseStartOptions(int argc, const char* const* argv, std::ostream& out,
                                                  std::ostream& err, const EnvLookup& env) {
  CLI::App app("Glimmerhoard, an idle tap-to-mine game", "glimmerhoard");
  StartOptions options;
  std::string data;
  std::string config;
  app.add_option("--data", data,
                 "Folder of the saved game and config.json (default: " + DefaultDataFolder(env).string() + ")");
  app.add_option("--config", config, "Settings file to use instead of config.json in the data folder");
  app.set_version_flag("--version", "Glimmerhoard " GLIMMERHOARD_VERSION);
  try {
    // Fills data and config, which the options above are bound to by reference.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help and --version end the start with 0; a wrong option with the usual 2 of a usage error.
    return app.exit(error, out, err) == 0 ? 0 : 2;
  }
  // An empty text means that --data was not given.
  options.data = data.empty() ? DefaultDataFolder(env) : fs::path(data);
  if (!config.empty()) options.config = config;
  return options;
}

Config LoadStartConfig(const StartOptions& options, const SettingsRegistry& registry) {
  if (options.config) return Config::Load(registry, options.config->string());
  fs::path path = options.data / "config.json";
  // Without --config the file is optional, and a missing one gives the default configuration; a
  // file named by --config goes to Load without this test.
  if (!fs::exists(path)) return Config();
  return Config::Load(registry, path.string());
}

}  // namespace gh
