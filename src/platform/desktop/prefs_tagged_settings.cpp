/*
 * Passes each call on to the preferences, with the codec turning values into texts and back.
 * Neither Save nor DeleteKey returns an error of its own.
 */
#include "platform/desktop/prefs_tagged_settings.h"

namespace gh {

TaggedRead PrefsTaggedSettings::Load(std::string_view id, TaggedKind kind) {
  const PreferenceValue* stored = _prefs.Find(id);
  if (!stored) return {};
  // A number stored under the identifier is reported as unreadable, not converted.
  if (const std::string* text = std::get_if<std::string>(stored)) return _codec.Decode(id, kind, *text);
  return {TaggedRead::Status::Unreadable, 0, "entry " + std::string(id) + " is not a text"};
}

std::optional<std::string> PrefsTaggedSettings::Save(std::string_view id, TaggedKind kind, int64_t value) {
  _prefs.SetString(id, _codec.Encode(id, kind, value));
  return std::nullopt;
}

std::optional<std::string> PrefsTaggedSettings::DeleteKey(std::string_view id) {
  _prefs.DeleteKey(id);
  return std::nullopt;
}

std::optional<std::string> PrefsTaggedSettings::KeepCopy(std::string_view id) {
  const PreferenceValue* stored = _prefs.Find(id);
  if (!stored) return std::nullopt;
  // Copied before Set changes the preferences that the pointer came from.
  PreferenceValue value = *stored;
  std::string name = UnreadableCopyName(id, [this](const std::string& name) { return _prefs.HasKey(name); });
  _prefs.Set(name, std::move(value));
  return name;
}

}  // namespace gh
