/*
 * Checks a JSON text of settings against the declared ones and keeps the values it overrides. The
 * registry has to be filled first, because Parse looks up the type of a key there and refuses keys
 * it does not find. Load only reads the file and hands its text to Parse, with the path as the
 * name used in errors.
 */
#include "platform/config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace gh {

namespace {

const char* TypeWord(SettingType type) {
  switch (type) {
    case SettingType::Bool:
      return "true or false";
    case SettingType::Int:
      return "a whole number";
    case SettingType::Float:
      return "a number";
    case SettingType::Text:
      return "a text";
  }
  return "";
}

// A whole number is accepted for a Float setting, so 20 becomes 20.0, but 20.0 is refused for an
// Int. The stored alternative must match the declared type, because Config::Get reads it with
// std::get<T>.
std::optional<SettingValue> Convert(const nlohmann::json& value, SettingType type) {
  switch (type) {
    case SettingType::Bool:
      if (value.is_boolean()) return SettingValue(value.get<bool>());
      break;
    case SettingType::Int:
      if (value.is_number_integer()) return SettingValue(value.get<int64_t>());
      break;
    case SettingType::Float:
      if (value.is_number()) return SettingValue(value.get<double>());
      break;
    case SettingType::Text:
      if (value.is_string()) return SettingValue(value.get<std::string>());
      break;
  }
  return std::nullopt;
}

}  // namespace

void SettingsRegistry::Add(std::span<const SettingInfo> settings) {
  for (const SettingInfo& setting : settings) {
    // The check also catches a key repeated within the same list, as earlier entries are already
    // stored. The entries hold string views, so the key and help texts must outlive the registry.
    if (Find(setting.key)) throw ConfigError("setting \"" + std::string(setting.key) + "\" is declared twice");
    _settings.push_back(setting);
  }
}

// The pointer refers into the vector; a later Add may reallocate it and leave the pointer
// dangling.
const SettingInfo* SettingsRegistry::Find(std::string_view key) const {
  for (const SettingInfo& setting : _settings) {
    if (setting.key == key) return &setting;
  }
  return nullptr;
}

Config Config::Parse(const SettingsRegistry& registry, std::string_view json, std::string_view sourceName) {
  std::string source(sourceName);
  // With exceptions switched off, a syntax error comes back as a discarded value, which becomes a
  // ConfigError below.
  nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded()) throw ConfigError(source + ": not valid JSON");
  if (!root.is_object()) throw ConfigError(source + ": must hold one JSON object of settings");
  Config config;
  for (const auto& [key, value] : root.items()) {
    if (key.starts_with("//")) continue;
    const SettingInfo* setting = registry.Find(key);
    if (!setting) throw ConfigError(source + ": unknown key \"" + key + "\"");
    std::optional<SettingValue> converted = Convert(value, setting->type);
    if (!converted) throw ConfigError(source + ": \"" + key + "\" must be " + TypeWord(setting->type));
    config._values.emplace(key, std::move(*converted));
  }
  return config;
}

Config Config::Load(const SettingsRegistry& registry, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ConfigError(path + ": cannot be read");
  std::stringstream text;
  text << file.rdbuf();
  return Parse(registry, text.str(), path);
}

std::string DefaultAsJson(const SettingInfo& setting) {
  // Going through a JSON value adds quotes and escapes to a text, while 20 stays 20.
  return std::visit([](auto value) { return nlohmann::json(value).dump(); }, setting.def);
}

}  // namespace gh
