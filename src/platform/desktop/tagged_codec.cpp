/*
 * Turns a tagged integer into text for storage and back. The constructor settles the form once:
 * without a password _key stays empty and Encode writes a readable word and number, with one both
 * directions use the key derived from it. Encode and Decode must be given the same identifier and
 * kind, since the identifier is authenticated with the data and the kind is stored in it. Decode
 * reports bad input as an Unreadable result with a reason.
 */
#include "platform/desktop/tagged_codec.h"

#include <sodium.h>

#include <charconv>
#include <stdexcept>
#include <vector>

#include "platform/base64.h"

namespace gh {

namespace {

constexpr std::string_view kEncryptedMark = "enc1:";
constexpr std::size_t kPlainSize = 9;  // the kind, then the value in 8 little-endian bytes

std::string_view KindWord(TaggedKind kind) { return kind == TaggedKind::Int ? "int:" : "long:"; }

TaggedRead Unreadable(std::string_view id, std::string_view why) {
  return {TaggedRead::Status::Unreadable, 0, "entry " + std::string(id) + " " + std::string(why)};
}

// An Int is cut to its low 32 bits, so a stored 4294967301 comes back as 5.
TaggedRead Found(TaggedKind kind, int64_t value) {
  if (kind == TaggedKind::Int) value = static_cast<int32_t>(value);
  return {TaggedRead::Status::Found, value, {}};
}

}  // namespace

TaggedCodec::TaggedCodec(std::optional<std::string_view> password) {
  if (!password) return;
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  // The password ships with the game, so a deliberately slow hash would guard nothing here; what counts is that
  // entries open only with this password and that an edited entry is noticed.
  static constexpr std::string_view kContext = "Glimmerhoard tagged settings v1";
  // The context goes in as the hash's own key. Changing it yields another _key, and entries stored
  // before would no longer open.
  _key.emplace();
  crypto_generichash(_key->data(), _key->size(), reinterpret_cast<const uint8_t*>(password->data()), password->size(),
                     reinterpret_cast<const uint8_t*>(kContext.data()), kContext.size());
}

std::string TaggedCodec::Encode(std::string_view id, TaggedKind kind, int64_t value) const {
  if (!_key) return std::string(KindWord(kind)) + std::to_string(value);
  std::array<uint8_t, kPlainSize> plain{static_cast<uint8_t>(kind)};
  // The low byte comes first whatever the machine's own order: 258 is stored as 2, 1 and six
  // zeros.
  for (int i = 0; i < 8; ++i) plain[1 + i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
  std::vector<uint8_t> sealed(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + kPlainSize +
                              crypto_aead_xchacha20poly1305_ietf_ABYTES);
  uint8_t* nonce = sealed.data();
  // Each entry gets a fresh random nonce, kept in front of the ciphertext because Decode needs it
  // again. Encoding the same value twice therefore gives different text.
  randombytes_buf(nonce, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
  crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, nullptr,
                                             plain.data(), plain.size(), reinterpret_cast<const uint8_t*>(id.data()),
                                             id.size(), nullptr, nonce, _key->data());
  return std::string(kEncryptedMark) + Base64Encode(sealed);
}

TaggedRead TaggedCodec::Decode(std::string_view id, TaggedKind kind, std::string_view stored) const {
  if (!_key) {
    std::string_view word = KindWord(kind);
    if (!stored.starts_with(word))
      return Unreadable(id, "is not a plain " + std::string(word.substr(0, word.size() - 1)));
    int64_t value = 0;
    std::string_view digits = stored.substr(word.size());
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the rest of the text and fit in 64 bits: "int:12x" and a bare "int:"
    // are both refused.
    if (error != std::errc() || end != digits.data() + digits.size()) return Unreadable(id, "holds no number");
    return Found(kind, value);
  }
  if (!stored.starts_with(kEncryptedMark)) return Unreadable(id, "is not encrypted");
  std::optional<std::vector<uint8_t>> sealed = Base64Decode(stored.substr(kEncryptedMark.size()));
  constexpr std::size_t kSealedSize =
      crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + kPlainSize + crypto_aead_xchacha20poly1305_ietf_ABYTES;
  // Nonce, plain bytes and tag make 24 + 9 + 16 = 49 bytes. The exact size is checked first
  // because the decrypt call below writes into a 9-byte buffer.
  if (!sealed || sealed->size() != kSealedSize) return Unreadable(id, "is cut short or not Base64");
  std::array<uint8_t, kPlainSize> plain{};
  const uint8_t* nonce = sealed->data();
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          plain.data(), nullptr, nullptr, nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES,
          sealed->size() - crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, reinterpret_cast<const uint8_t*>(id.data()),
          id.size(), nonce, _key->data()) != 0) {
    return Unreadable(id, "does not open with the password (edited, moved or another password)");
  }
  if (plain[0] != static_cast<uint8_t>(kind)) return Unreadable(id, "holds another kind of value");
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(plain[1 + i]) << (8 * i);
  return Found(kind, static_cast<int64_t>(bits));
}

std::string UnreadableCopyName(std::string_view id, const std::function<bool(const std::string&)>& taken) {
  std::string base = std::string(id) + "~unreadable";
  std::string name = base;
  // The first copy of "score" is "score~unreadable", the next "score~unreadable-2", then "-3",
  // until taken says no.
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace gh
