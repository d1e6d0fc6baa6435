/*
 * Checks XTea on single blocks and on whole texts. The block tests compare against fixed key,
 * plain and cipher words, and the text tests then build on them: each pair of characters becomes
 * one block, written out as eight bytes with the low byte of each word first.
 */
#include "numerics/x_tea.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gh {
namespace {

// The key text that spells four key words, each least significant byte first.
std::string KeyText(const std::array<uint32_t, 4>& words) {
  // The word 0x00010203 becomes the bytes 03 02 01 00.
  std::string text;
  for (const uint32_t w : words) {
    for (int i = 0; i < 4; ++i) text += static_cast<char>((w >> (8 * i)) & 0xFF);
  }
  return text;
}

TEST(XTeaTest, PublishedVectorsHold) {
  struct Case {
    std::array<uint32_t, 4> key;
    std::array<uint32_t, 2> plain, cipher;
  };
  const Case cases[] = {
      {{0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F}, {0x41424344, 0x45464748}, {0x497DF3D0, 0x72612CB5}},
      {{0, 0, 0, 0}, {0x41424344, 0x45464748}, {0xA0390589, 0xF8B8EFA5}},
      {{0, 0, 0, 0}, {0, 0}, {0xDEE9D4D8, 0xF7131ED9}},
  };
  for (const Case& c : cases) {
    std::array<uint32_t, 2> block = c.plain;
    XTea::Encrypt(block, KeyText(c.key));
    EXPECT_EQ(block, c.cipher) << std::hex << c.plain[0];
    XTea::Decrypt(block, KeyText(c.key));
    EXPECT_EQ(block, c.plain);
  }
}

TEST(XTeaTest, TextsComeBackAsTheyWent) {
  // The explicit lengths keep the characters after an embedded NUL, where a plain literal would
  // end.
  const std::string texts[] = {"A", "Ok", "Glimmerhoard!", std::string("ab\0c", 4), std::string("x\0yz", 4)};
  for (const std::string& text : texts) {
    const std::string cipher = XTea::EncryptString(text, "secret");
    // Two characters make eight bytes, and an odd last one takes a whole block too: 13 characters
    // give 7 blocks, or 56 bytes.
    EXPECT_EQ(cipher.size(), 8 * ((text.size() + 1) / 2)) << text;
    EXPECT_EQ(XTea::Decrypt(cipher, "secret"), text);
  }
  // An even text of its own ending in a NUL loses that NUL, as the padding of an odd one would be.
  EXPECT_EQ(XTea::Decrypt(XTea::EncryptString(std::string("ab\0", 3) + std::string("\0", 1), "k"), "k"),
            std::string("ab\0", 3));
  // The accented letter is two bytes in UTF-8, and each comes back as its own question mark.
  EXPECT_EQ(XTea::Decrypt(XTea::EncryptString("caf\xC3\xA9", "k"), "k"), "caf??");
}

TEST(XTeaTest, EachPairOfCharactersIsOneBlock) {
  // A lone character goes in the first word, and the second is padded with zero.
  std::array<uint32_t, 2> block{'A', 0};
  XTea::Encrypt(block, "key");
  std::string expected;
  for (const uint32_t w : block) {
    for (int i = 0; i < 4; ++i) expected += static_cast<char>((w >> (8 * i)) & 0xFF);
  }
  EXPECT_EQ(XTea::EncryptString("A", "key"), expected);
  const std::string cipher = XTea::EncryptString("ababab", "key");
  // Blocks do not depend on their position or on those before them, so equal pairs give equal
  // groups.
  EXPECT_EQ(cipher.substr(0, 8), cipher.substr(8, 8));
  EXPECT_EQ(cipher, XTea::EncryptString("ababab", "key"));
  EXPECT_NE(cipher, XTea::EncryptString("ababab", "kez"));
}

TEST(XTeaTest, KeysArePaddedWithBlanksAndCutAtSixteen) {
  EXPECT_EQ(XTea::EncryptString("text", "abc"), XTea::EncryptString("text", "abc" + std::string(13, ' ')));
  EXPECT_EQ(XTea::EncryptString("text", "0123456789abcdefWXYZ"), XTea::EncryptString("text", "0123456789abcdef"));
}

TEST(XTeaTest, RejectsEmptyTextsKeysAndBrokenGroups) {
  EXPECT_THROW(XTea::EncryptString("", "key"), std::invalid_argument);
  EXPECT_THROW(XTea::EncryptString("text", ""), std::invalid_argument);
  std::array<uint32_t, 2> block{1, 2};
  EXPECT_THROW(XTea::Encrypt(block, ""), std::invalid_argument);
  EXPECT_THROW(XTea::Decrypt("", "key"), std::out_of_range);
  EXPECT_THROW(XTea::Decrypt("1234567", "key"), std::out_of_range);
  // "text" enciphers to 16 bytes, and the added one makes 17, which is no multiple of eight.
  EXPECT_THROW(XTea::Decrypt(XTea::EncryptString("text", "key") + "x", "key"), std::out_of_range);
}

}  // namespace
}  // namespace gh
