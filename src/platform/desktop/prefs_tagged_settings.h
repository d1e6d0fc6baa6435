// Tagged entries kept as texts in the preferences under their identifiers, so they are flushed with the rest.
#pragma once

#include "platform/desktop/tagged_codec.h"
#include "platform/preferences.h"
#include "platform/tagged_settings.h"

namespace gh {

class PrefsTaggedSettings : public TaggedSettings {
 public:
  PrefsTaggedSettings(Preferences& prefs, TaggedCodec codec) : _prefs(prefs), _codec(codec) {}

  bool KeyExists(std::string_view id) override { return _prefs.HasKey(id); }
  TaggedRead Load(std::string_view id, TaggedKind kind) override;
  std::optional<std::string> Save(std::string_view id, TaggedKind kind, int64_t value) override;
  std::optional<std::string> DeleteKey(std::string_view id) override;
  std::optional<std::string> KeepCopy(std::string_view id) override;

 private:
  Preferences& _prefs;
  TaggedCodec _codec;
};

}  // namespace gh
