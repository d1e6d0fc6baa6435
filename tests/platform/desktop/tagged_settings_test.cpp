/*
 * Covers the codec that seals tagged entries and the file store built on it. A sealed entry must
 * open only with the password, identifier and kind it was written with. The store picks its file
 * from the part of the identifier before "?", and must never leave its folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/file_tagged_settings.h"
#include "platform/desktop/tagged_codec.h"
#include "platform/temp_folder.h"

namespace gh {
namespace {

using Status = TaggedRead::Status;

TEST(TaggedCodecTest, EncryptedEntriesOpenOnlyWhereAndAsTheyWereWritten) {
  TaggedCodec codec("password-of-19chars");
  std::string sealed = codec.Encode("settings.dat?tag=1", TaggedKind::Long, INT64_MIN);
  EXPECT_NE(sealed, codec.Encode("settings.dat?tag=1", TaggedKind::Long, INT64_MIN));  // a fresh nonce each time
  EXPECT_EQ(codec.Decode("settings.dat?tag=1", TaggedKind::Long, sealed).value, INT64_MIN);

  struct Case {
    const char* why;
    TaggedRead read;
  };
  std::string edited = sealed;
  // An 'A' becomes 'B' and any other character 'A', so the text is certain to differ.
  edited[10] = edited[10] == 'A' ? 'B' : 'A';
  // Each case changes one thing about a read that works. The plain entry shows that a codec with a
  // password does not accept unsealed text.
  const Case cases[] = {
      {"another password", TaggedCodec("another-password-19").Decode("settings.dat?tag=1", TaggedKind::Long, sealed)},
      {"another identifier", codec.Decode("settings.dat?tag=101", TaggedKind::Long, sealed)},
      {"another kind", codec.Decode("settings.dat?tag=1", TaggedKind::Int, sealed)},
      {"edited", codec.Decode("settings.dat?tag=1", TaggedKind::Long, edited)},
      {"plain", codec.Decode("settings.dat?tag=1", TaggedKind::Long, "long:5")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.read.status, Status::Unreadable) << c.why;
    EXPECT_THAT(c.read.error, ::testing::Not(::testing::HasSubstr("password-of-19chars"))) << c.why;
  }
}

TEST(FileTaggedSettingsTest, EntriesLiveInTheFileTheirIdentifierNamesInsideTheFolder) {
  test::TempFolder folder;
  FileTaggedSettings file(folder.path(), TaggedCodec(std::nullopt));
  EXPECT_EQ(file.Load("settings.dat?tag=101", TaggedKind::Int).status, Status::Missing);
  // Save and DeleteKey answer with an error if there is one, so false means success.
  ASSERT_FALSE(file.Save("settings.dat?tag=101", TaggedKind::Int, -3));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "settings.dat"));
  EXPECT_EQ(file.Load("settings.dat?tag=101", TaggedKind::Int).value, -3);
  FileTaggedSettings reopened(folder.path(), TaggedCodec(std::nullopt));
  EXPECT_TRUE(reopened.KeyExists("settings.dat?tag=101"));
  ASSERT_FALSE(reopened.DeleteKey("settings.dat?tag=101"));
  // Deleted through the other object, so this one must not answer from values it remembers.
  EXPECT_FALSE(file.KeyExists("settings.dat?tag=101"));

  // A parent folder, an absolute path, a name that is only a folder, and no name at all.
  for (const char* outside : {"../escape.dat?tag=1", "/tmp/escape.dat?tag=1", "..?tag=1", "?tag=1"}) {
    EXPECT_TRUE(file.Save(outside, TaggedKind::Int, 1)) << outside;
    EXPECT_EQ(file.Load(outside, TaggedKind::Int).status, Status::Unreadable) << outside;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "escape.dat"));
}

}  // namespace
}  // namespace gh
