/*
 * Converts between raw bytes and padded Base64 through libsodium, with one variant shared by both
 * directions so that each reads what the other writes.
 */
#include "core/quorvel_extensions.h"

#include <stdexcept>

#include <sodium.h>

namespace gh {

namespace {
constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
}

std::string QuorvelExtensions::Base64Encode(std::string_view plainText) {
  // The library's length includes a terminating zero: 3 bytes need 4 characters plus 1.
  std::string encoded(sodium_base64_encoded_len(plainText.size(), kVariant), '\0');
  sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(plainText.data()),
                    plainText.size(), kVariant);
  encoded.pop_back();  // the terminating zero
  return encoded;
}

std::string QuorvelExtensions::Base64Decode(std::string_view base64EncodedData) {
  // An upper bound, cut to the real length after decoding; 8 characters reserve 9 bytes and yield
  // at most 6.
  std::string decoded(base64EncodedData.size() / 4 * 3 + 3, '\0');
  size_t length = 0;
  const char* end = nullptr;
  // Blanks and line breaks are skipped, so that wrapped Base64 reads too.
  const int result =
      sodium_base642bin(reinterpret_cast<unsigned char*>(decoded.data()), decoded.size(), base64EncodedData.data(),
                        base64EncodedData.size(), " \t\r\n", &length, &end, kVariant);
  // Given an end pointer, the library reports success even if it stopped early at a foreign
  // character, so the end must be compared too.
  if (result != 0 || end != base64EncodedData.data() + base64EncodedData.size()) {
    throw std::invalid_argument("not a Base64 text");
  }
  decoded.resize(length);
  return decoded;
}

}  // namespace gh
