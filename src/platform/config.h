// The game's settings: addresses, keys, the save password, developer switches. Each module declares its own in one
// place, as constexpr `Setting`s listed in one array; the start-up composes those lists into one registry, and
// config.json (every key optional) overrides the defaults. An unknown key or a value of the wrong type is an error
// that names the key.
//
//   inline constexpr Setting<int64_t> kHttpTimeout{"http.timeoutSeconds", 20, "Seconds a web request may take"};
//   inline constexpr SettingInfo kHttpSettings[] = {kHttpTimeout};
//   ...
//   int64_t seconds = config.Get(kHttpTimeout);
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gh {

enum class SettingType { Bool, Int, Float, Text };

using SettingDefault = std::variant<bool, int64_t, double, std::string_view>;
using SettingValue = std::variant<bool, int64_t, double, std::string>;

struct SettingInfo {
  std::string_view key;  // "section.name"
  SettingType type;
  SettingDefault def;
  std::string_view help;  // one line
};

template <class T>
struct SettingTraits;
template <>
struct SettingTraits<bool> {
  static constexpr SettingType type = SettingType::Bool;
  using Default = bool;
};
template <>
struct SettingTraits<int64_t> {
  static constexpr SettingType type = SettingType::Int;
  using Default = int64_t;
};
template <>
struct SettingTraits<double> {
  static constexpr SettingType type = SettingType::Float;
  using Default = double;
};
template <>
struct SettingTraits<std::string> {
  static constexpr SettingType type = SettingType::Text;
  using Default = std::string_view;
};

template <class T>
struct Setting {
  constexpr Setting(std::string_view key, typename SettingTraits<T>::Default def, std::string_view help)
      : info{key, SettingTraits<T>::type, def, help} {}
  constexpr operator SettingInfo() const { return info; }

  SettingInfo info;
};

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SettingsRegistry {
 public:
  // Throws ConfigError when a key is declared twice.
  void Add(std::span<const SettingInfo> settings);
  const SettingInfo* Find(std::string_view key) const;
  const std::vector<SettingInfo>& All() const { return _settings; }

 private:
  std::vector<SettingInfo> _settings;
};

class Config {
 public:
  // Every setting at its default.
  Config() = default;

  // Reads a config.json text. Members whose name starts with "//" are comments. Throws ConfigError naming the
  // source and the key.
  static Config Parse(const SettingsRegistry& registry, std::string_view json, std::string_view sourceName);
  static Config Load(const SettingsRegistry& registry, const std::string& path);

  template <class T>
  T Get(const Setting<T>& setting) const {
    auto found = _values.find(setting.info.key);
    if (found != _values.end()) return std::get<T>(found->second);
    return T(std::get<typename SettingTraits<T>::Default>(setting.info.def));
  }
  // Whether config.json set the key.
  bool IsSet(std::string_view key) const { return _values.contains(key); }
  // A text setting declared at run time (by key), or the default when config.json did not set it.
  std::string GetText(std::string_view key, std::string_view def) const {
    auto found = _values.find(key);
    if (found != _values.end())
      if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    return std::string(def);
  }

 private:
  std::map<std::string, SettingValue, std::less<>> _values;
};

// The text of a default as config.json writes it, for help screens and the example file.
std::string DefaultAsJson(const SettingInfo& setting);

}  // namespace gh
