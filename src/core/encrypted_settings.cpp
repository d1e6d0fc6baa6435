/*
 * Reads and writes whole-number save entries through the encrypted preferences container, under
 * tags built from the SaveKeys number. Init has to hand over the containers first: before that,
 * loads answer the default and saves are dropped with a log line. The typed overloads only choose
 * the kind and meet in Load and Save. Storage errors end in the log and are not reported to the
 * caller.
 */
#include "core/encrypted_settings.h"

#include "core/d.h"
#include "engine/base/composite_format.h"

#include "engine/base/log.h"
#include "platform/platform.h"

namespace gh {

EncryptedSettings::Containers EncryptedSettings::Open(Platform& platform, Preferences& prefs,
                                                      std::string_view password) {
  // The order follows the members of Containers: file, prefs, encryptFile, encryptPrefs. A swap
  // would still compile, as all four have the same type, but would give the password to another
  // container.
  return {platform.OpenTaggedSettings(TaggedLocation::File, prefs, std::nullopt),
          platform.OpenTaggedSettings(TaggedLocation::Preferences, prefs, std::nullopt),
          platform.OpenTaggedSettings(TaggedLocation::File, prefs, std::nullopt),
          platform.OpenTaggedSettings(TaggedLocation::Preferences, prefs, password)};
}

EncryptedSettings::EncryptedSettings() = default;

EncryptedSettings::~EncryptedSettings() = default;

void EncryptedSettings::Init(Containers containers) {
  _saveSettingsFile = std::move(containers.file);
  _saveSettingsPrefs = std::move(containers.prefs);
  _saveSettingsEncryptFile = std::move(containers.encryptFile);
  _saveSettingsEncryptPrefs = std::move(containers.encryptPrefs);
}

// The number goes into the stored tags, not the name: renumbering SaveKeys cuts off existing
// entries, renaming a key does not.
std::string EncryptedSettings::SettingsKeyIntStr(SaveKeys sk) { return std::to_string(static_cast<int>(sk)); }

// A key numbered 12 gives "settings.dat?tag=12". Load and Save use this form for the preferences
// container too.
std::string EncryptedSettings::SettingTagString(SaveKeys key) {
  return Format("settings.dat?tag={0}", SettingsKeyIntStr(key));
}

std::string EncryptedSettings::SettingTagStringPrefs(SaveKeys key) {
  return Format("save_{0}", SettingsKeyIntStr(key));
}

// The type of `def` picks the overload and with it the kind: a plain 0 asks for Int, an int64_t 0
// for Long.
int EncryptedSettings::SettingLoadPrefsEnc(SaveKeys key, int def) {
  return static_cast<int>(Load(key, TaggedKind::Int, def));
}

int64_t EncryptedSettings::SettingLoadPrefsEnc(SaveKeys key, int64_t def) { return Load(key, TaggedKind::Long, def); }

void EncryptedSettings::SettingSavePrefsEnc(SaveKeys key, int value) { Save(key, TaggedKind::Int, value); }

void EncryptedSettings::SettingSavePrefsEnc(SaveKeys key, int64_t value) { Save(key, TaggedKind::Long, value); }

int64_t EncryptedSettings::Load(SaveKeys key, TaggedKind kind, int64_t def) {
  if (!_saveSettingsEncryptPrefs) {
    D::Log("{0}", "_saveSettings null : " + EnumName(key));
    return def;
  }
  std::string tag = SettingTagString(key);
  TaggedRead read = _saveSettingsEncryptPrefs->Load(tag, kind);
  switch (read.status) {
    case TaggedRead::Status::Found:
      return read.value;
    case TaggedRead::Status::Missing:
      D::Log("{0}", "EncKey not exists: " + EnumName(key));
      return def;
    case TaggedRead::Status::Unreadable:
      break;
  }
  // The next save would overwrite what may be the player's whole balance, so its stored form is kept aside first.
  std::optional<std::string> copy = _saveSettingsEncryptPrefs->KeepCopy(tag);
  // The parentheses around the choice are needed, since + binds tighter than ?: does.
  D::LogE("{0}", "SettingLoadPrefsEnc Exception: " + read.error + "; answered the default" +
                     (copy ? ", the entry is kept as " + *copy : ""));
  return def;
}

void EncryptedSettings::Save(SaveKeys key, TaggedKind kind, int64_t value) {
  if (!_saveSettingsEncryptPrefs) {
    D::LogE("{0}", "SettingSavePrefsEnc Exception: no settings yet, " + EnumName(key) + " is not stored");
    return;
  }
  if (std::optional<std::string> error = _saveSettingsEncryptPrefs->Save(SettingTagString(key), kind, value)) {
    D::LogE("{0}", "SettingSavePrefsEnc Exception: " + *error);
  }
}

void EncryptedSettings::SettingDelete(SaveKeys key) {
  if (!_saveSettingsFile) {
    D::LogW("{0}", "SettingDelete Exception: no settings yet");
    return;
  }
  if (std::optional<std::string> error = _saveSettingsFile->DeleteKey(SettingTagString(key))) {
    D::LogW("{0}", "SettingDelete Exception: " + *error);
  }
}

}  // namespace gh
