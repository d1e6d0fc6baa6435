// The game's command line. main calls ParseStartOptions, then LoadStartConfig; both say what is wrong, naming the
// option or the key, and the game exits non-zero.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "platform/config.h"

namespace gh {

struct StartOptions {
  std::filesystem::path data;                   // the data folder: saves, config.json, the lock
  std::optional<std::filesystem::path> config;  // --config; otherwise config.json in the data folder, if there
};

using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> SystemEnv(const char* name);

// $XDG_DATA_HOME/glimmerhoard, or ~/.local/share/glimmerhoard.
std::filesystem::path DefaultDataFolder(const EnvLookup& env);

// The options, or the exit code when the game should stop here: 0 after --help or --version, non-zero after a bad
// option (its message on err).
std::variant<StartOptions, int> ParseStartOptions(int argc, const char* const* argv, std::ostream& out,
                                                  std::ostream& err, const EnvLookup& env = SystemEnv);

// The configuration the options name. A file given with --config must exist. Throws ConfigError.
Config LoadStartConfig(const StartOptions& options, const SettingsRegistry& registry);

}  // namespace gh
