// The save's encrypted entries (the Veriduvi balance and the premium spins owned) and the settings containers they
// live in. The controller owns one and makes its containers at its settings initialisation; until then loads answer
// their defaults.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/save_keys.h"
#include "platform/config.h"
#include "platform/tagged_settings.h"

namespace gh {

class Platform;
class Preferences;

class EncryptedSettings {
 public:
  // The default is the password saves have always been written with, so existing ones stay readable.
  static constexpr Setting<std::string> kEncryptionPassword{
      "save.encryptionPassword", "k7#Qv2!mWz9@Lr4$Tx8",
      "Password of the encrypted save entries; changing it makes existing ones unreadable"};
  static constexpr SettingInfo kSettings[] = {kEncryptionPassword};

  struct Containers {
    std::unique_ptr<TaggedSettings> file;          // plain, in a file
    std::unique_ptr<TaggedSettings> prefs;         // plain, in the preferences
    std::unique_ptr<TaggedSettings> encryptFile;   // in a file, not encrypted either
    std::unique_ptr<TaggedSettings> encryptPrefs;  // encrypted, in the preferences
  };

  // The four containers of a running game; the password is the configured one.
  static Containers Open(Platform& platform, Preferences& prefs, std::string_view password);

  EncryptedSettings();
  ~EncryptedSettings();

  void Init(Containers containers);

  int SettingLoadPrefsEnc(SaveKeys key, int def);
  int64_t SettingLoadPrefsEnc(SaveKeys key, int64_t def);
  void SettingSavePrefsEnc(SaveKeys key, int value);
  void SettingSavePrefsEnc(SaveKeys key, int64_t value);
  void SettingDelete(SaveKeys key);

  static std::string SettingTagString(SaveKeys key);
  static std::string SettingTagStringPrefs(SaveKeys key);
  static std::string SettingsKeyIntStr(SaveKeys sk);

 private:
  int64_t Load(SaveKeys key, TaggedKind kind, int64_t def);
  void Save(SaveKeys key, TaggedKind kind, int64_t value);

  std::unique_ptr<TaggedSettings> _saveSettingsFile;
  std::unique_ptr<TaggedSettings> _saveSettingsPrefs;
  std::unique_ptr<TaggedSettings> _saveSettingsEncryptFile;
  std::unique_ptr<TaggedSettings> _saveSettingsEncryptPrefs;
};

}  // namespace gh
