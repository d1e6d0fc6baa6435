// Tagged entries kept in files of the data folder: "settings.dat?tag=1" lives in the file settings.dat. Each change
// rewrites the file through a temporary one, so a kill leaves either the old file or the new.
#pragma once

#include <filesystem>

#include "platform/desktop/tagged_codec.h"
#include "platform/tagged_settings.h"

namespace gh {

class FileTaggedSettings : public TaggedSettings {
 public:
  FileTaggedSettings(std::filesystem::path folder, TaggedCodec codec) : _folder(std::move(folder)), _codec(codec) {}

  bool KeyExists(std::string_view id) override;
  TaggedRead Load(std::string_view id, TaggedKind kind) override;
  std::optional<std::string> Save(std::string_view id, TaggedKind kind, int64_t value) override;
  std::optional<std::string> DeleteKey(std::string_view id) override;
  std::optional<std::string> KeepCopy(std::string_view id) override;

 private:
  std::filesystem::path _folder;
  TaggedCodec _codec;
};

}  // namespace gh
