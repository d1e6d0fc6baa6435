// Enciphers short ASCII texts with the XTEA block cipher (64-bit blocks, 128-bit key) under a key given as text.
//
// Each pair of plain characters becomes one block, a character to a word, and each block becomes eight cipher
// characters: the bytes of its two words, least significant first. The key text is padded with blanks to 16
// characters and cut there. Plain characters outside 7-bit ASCII are enciphered as "?", and so is a deciphered
// byte above 127.
//
// Errors: an empty text to encipher or an empty key is std::invalid_argument; a cipher text that is empty or whose
// length is not a multiple of 8 is std::out_of_range.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gh {

class XTea {
 public:
  static std::string EncryptString(std::string_view Data, std::string_view Key);
  static std::string Decrypt(std::string_view Data, std::string_view Key);
  static void Encrypt(std::array<uint32_t, 2>& v, std::string_view Key);
  static void Decrypt(std::array<uint32_t, 2>& v, std::string_view Key);

 private:
  using KeyWords = std::array<uint32_t, 4>;
  static KeyWords FormatKey(std::string_view Key);
  static void code(std::array<uint32_t, 2>& v, const KeyWords& k);
  static void decode(std::array<uint32_t, 2>& v, const KeyWords& k);
  static std::string ConvertUIntToString(uint32_t input);
  static uint32_t ConvertStringToUInt(std::string_view input);
};

}  // namespace gh
