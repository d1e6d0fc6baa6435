// A container of typed entries under text identifiers such as "settings.dat?tag=1", kept in the preferences or in a
// file of the data folder, and optionally encrypted with a password. The save keeps its most tempting values (the
// Veriduvi balance, premium spins) in an encrypted one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gh {

enum class TaggedKind : uint8_t { Int = 1, Long = 2 };

enum class TaggedLocation { File, Preferences };

struct TaggedRead {
  enum class Status { Found, Missing, Unreadable };
  Status status = Status::Missing;
  int64_t value = 0;
  std::string error;  // why an entry is unreadable; never holds the password
};

class TaggedSettings {
 public:
  virtual ~TaggedSettings() = default;
  virtual bool KeyExists(std::string_view id) = 0;
  virtual TaggedRead Load(std::string_view id, TaggedKind kind) = 0;
  // These answer an error text when the entry could not be written.
  virtual std::optional<std::string> Save(std::string_view id, TaggedKind kind, int64_t value) = 0;
  virtual std::optional<std::string> DeleteKey(std::string_view id) = 0;
  // Keeps the stored form of an unreadable entry under a name of its own, before the game overwrites it. Answers
  // that name, or nothing when there was nothing to keep.
  virtual std::optional<std::string> KeepCopy(std::string_view id) = 0;
};

}  // namespace gh
