/*
 * Wraps libsodium's Base64 routines, sizing the buffers beforehand and trimming them afterwards.
 */
#include "platform/base64.h"

#include <sodium.h>

namespace gh {

std::string Base64Encode(std::span<const uint8_t> bytes) {
  constexpr int variant = sodium_base64_VARIANT_ORIGINAL;
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), variant), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), variant);
  text.pop_back();  // the terminating zero
  return text;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
  // An upper bound, as four characters carry at most three bytes: 5 characters reserve 6.
  std::vector<uint8_t> bytes(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  // The end pointer shows where decoding stopped, so leftover characters make the result empty.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), " \t\r\n", &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace gh
