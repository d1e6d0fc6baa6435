// The stored form of a tagged entry: plain ("int:5") or, with a password, encrypted and bound to its identifier so
// that an entry copied under another identifier, edited or read with another password is found unreadable.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tagged_settings.h"

namespace gh {

class TaggedCodec {
 public:
  // The password itself is not kept, only the key made from it.
  explicit TaggedCodec(std::optional<std::string_view> password);

  std::string Encode(std::string_view id, TaggedKind kind, int64_t value) const;
  TaggedRead Decode(std::string_view id, TaggedKind kind, std::string_view stored) const;

 private:
  std::optional<std::array<uint8_t, 32>> _key;
};

// The first free name for the kept copy of an unreadable entry: copies are never overwritten.
std::string UnreadableCopyName(std::string_view id, const std::function<bool(const std::string&)>& taken);

}  // namespace gh
