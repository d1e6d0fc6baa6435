/*
 * Runs text through XTEA by packing characters into pairs of 32-bit words. FormatKey turns the key
 * text into four words, code and decode transform one pair in place, and the two conversion
 * helpers carry words to and from bytes. Blocks are handled independently with the same key words,
 * so nothing passes from one block to the next.
 */
#include "numerics/x_tea.h"

#include <stdexcept>

namespace gh {

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;
// One cycle updates both words of the block; code and decode must run the same number.
constexpr int kCycles = 32;

// The ASCII encoder's stand-in for what it cannot encode.
char Ascii(char c) { return static_cast<unsigned char>(c) < 0x80 ? c : '?'; }

}  // namespace

// Four characters make one key word, so the padded text has to be exactly 16 long before it is
// split.
XTea::KeyWords XTea::FormatKey(std::string_view Key) {
  if (Key.empty()) throw std::invalid_argument("Key must be between 1 and 16 characters in length");
  std::string padded(Key.substr(0, 16));
  padded.resize(16, ' ');
  KeyWords k{};
  for (size_t i = 0; i < 4; ++i) k[i] = ConvertStringToUInt(std::string_view(padded).substr(4 * i, 4));
  return k;
}

void XTea::code(std::array<uint32_t, 2>& v, const KeyWords& k) {
  uint32_t y = v[0], z = v[1], sum = 0;
  for (int i = 0; i < kCycles; ++i) {
    // The order matters: y uses the sum before the step and z the sum after it, and z already
    // mixes in the new y.
    y += (((z << 4) ^ (z >> 5)) + z) ^ (sum + k[sum & 3]);
    sum += kDelta;
    z += (((y << 4) ^ (y >> 5)) + y) ^ (sum + k[(sum >> 11) & 3]);
  }
  v = {y, z};
}

void XTea::decode(std::array<uint32_t, 2>& v, const KeyWords& k) {
  // Starts from the sum code ends with, modulo 2^32, then undoes the steps in reverse: z first,
  // then the sum, then y.
  uint32_t y = v[0], z = v[1], sum = kDelta * kCycles;
  for (int i = 0; i < kCycles; ++i) {
    z -= (((y << 4) ^ (y >> 5)) + y) ^ (sum + k[(sum >> 11) & 3]);
    sum -= kDelta;
    y -= (((z << 4) ^ (z >> 5)) + z) ^ (sum + k[sum & 3]);
  }
  v = {y, z};
}

void XTea::Encrypt(std::array<uint32_t, 2>& v, std::string_view Key) { code(v, FormatKey(Key)); }

void XTea::Decrypt(std::array<uint32_t, 2>& v, std::string_view Key) { decode(v, FormatKey(Key)); }

std::string XTea::ConvertUIntToString(uint32_t input) {
  std::string text(4, '\0');
  for (size_t i = 0; i < 4; ++i) text[i] = static_cast<char>((input >> (8 * i)) & 0xFF);
  return text;
}

uint32_t XTea::ConvertStringToUInt(std::string_view input) {
  uint32_t value = 0;
  // The first character lands in the lowest byte, so "ABCD" gives 0x44434241. Going through
  // unsigned char keeps bytes above 127 from sign-extending. The input must hold at least four
  // characters.
  for (size_t i = 0; i < 4; ++i) value += uint32_t{static_cast<unsigned char>(input[i])} << (8 * i);
  return value;
}

std::string XTea::EncryptString(std::string_view Data, std::string_view Key) {
  if (Data.empty()) throw std::invalid_argument("Data must be at least 1 character in length.");
  const KeyWords k = FormatKey(Key);
  std::string plain(Data);
  // The loop reads two characters at a time; "abc" grows to four and yields 16 cipher characters.
  if (plain.size() % 2 != 0) plain.push_back('\0');
  std::string cipher;
  cipher.reserve(4 * plain.size());
  for (size_t i = 0; i < plain.size(); i += 2) {
    std::array<uint32_t, 2> v{static_cast<unsigned char>(Ascii(plain[i])),
                              static_cast<unsigned char>(Ascii(plain[i + 1]))};
    code(v, k);
    cipher += ConvertUIntToString(v[0]);
    cipher += ConvertUIntToString(v[1]);
  }
  return cipher;
}

std::string XTea::Decrypt(std::string_view Data, std::string_view Key) {
  const KeyWords k = FormatKey(Key);
  // The calls below rely on at least one whole block: plain.back() needs a character to look at.
  if (Data.empty()) throw std::out_of_range("there is no cipher text to decipher");
  if (Data.size() % 8 != 0) throw std::out_of_range("cipher text comes in groups of 8 characters");
  std::string plain;
  plain.reserve(Data.size() / 4);
  for (size_t i = 0; i < Data.size(); i += 8) {
    std::array<uint32_t, 2> v{ConvertStringToUInt(Data.substr(i, 4)), ConvertStringToUInt(Data.substr(i + 4, 4))};
    decode(v, k);
    // Only the low byte of a word carries a character; the upper 24 bits are dropped.
    plain += Ascii(static_cast<char>(v[0] & 0xFF));
    plain += Ascii(static_cast<char>(v[1] & 0xFF));
  }
  // The padding of an odd-length text.
  if (plain.back() == '\0') plain.pop_back();
  return plain;
}

}  // namespace gh
