/*
 * Pins down how settings are named and stored, since a changed key or encoding would lose existing
 * saves. MySettings is static and works on whichever SaveStore is bound, so the fixture binds one
 * held in memory and the tests compare the raw preferences with what Load returns. Further tests
 * cover moving old values to new keys, switching saving off and the binary form of dates. The
 * encrypted settings add real containers in a temporary folder, yet share the same preferences,
 * where their sealed entries can be inspected.
 */
#include "core/my_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "core/d.h"
#include "core/encrypted_settings.h"
#include "engine/scene/scene.h"
#include "fake_clock.h"
#include "platform/base64.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/local/fake_http_client.h"
#include "platform/local/local_device.h"
#include "platform/local/memory_preferences_store.h"
#include "platform/local/virtual_clock.h"
#include "platform/temp_folder.h"

namespace gh {

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class MySettingsTest : public ::testing::Test {
 protected:
  // The binder refers to the store, so store has to be declared before bind; this also unbinds it
  // before the store goes away.
  MySettingsTest() : store(std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())), bind(store) {}

  Preferences& prefs() { return store.prefs(); }
  // Answers null both for a missing key and for a value of another kind. The pointer leads to the
  // stored value, so copy the text if it is needed after a later write.
  const std::string* Text(const std::string& key) {
    const PreferenceValue* value = prefs().Find(key);
    return value ? std::get_if<std::string>(value) : nullptr;
  }

  SaveStore store;
  SaveStore::Binder bind;
  // Development lines are written only in the editor; these tests read them.
  FakeClock logClock;
  Scene scene;
  Scene::Bind sceneBind{scene};
  D& log = scene.root().AddChild("Log").Add<D>(logClock, true);
};

TEST_F(MySettingsTest, KeyStrings) {
  struct Case {
    SaveKeys key;
    GameEra era;
    GameEra current;
    int row;
    const char* expected;
  };
  // A key is a prefix, an optional row or era part, and the number of the enum value. Era none
  // means the current era, while a named era wins over it: currentBTC for Prehistoric gives E2
  // even while Fantasy is current. Modern adds no era part to such a key, but the row keys ending
  // in Era do write E1. Keys that are not era specific, such as firstPlay, ignore the era
  // altogether.
  const Case cases[] = {
      {SaveKeys::currentBTC, GameEra::none, GameEra::Futuretopia, 0, "GHDAT_E3-215"},
      {SaveKeys::currentBTC, GameEra::none, GameEra::Modern, 0, "GHDAT_215"},
      {SaveKeys::currentBTC, GameEra::Prehistoric, GameEra::Fantasy, 0, "GHDAT_E2-215"},
      {SaveKeys::firstPlay, GameEra::Prehistoric, GameEra::Fantasy, 0, "GHDAT_6"},
      {SaveKeys::DBInvestmentQty, GameEra::Fantasy, GameEra::Fantasy, 4, "GHDAT_DBI_4-108"},
      {SaveKeys::DBInvestmentPrice, GameEra::Futuretopia, GameEra::Modern, 4, "GHDAT_DBI_4-218"},
      {SaveKeys::DBUpgradeActive, GameEra::none, GameEra::Prehistoric, 12, "GHDAT_DBU_12-111"},
      {SaveKeys::DBEventItemAlerted, GameEra::none, GameEra::Prehistoric, 3, "GHDAT_DBU_3-162"},
      {SaveKeys::achvUnlocked, GameEra::none, GameEra::Modern, 7, "GHDAT_ACHV_7-118"},
      {SaveKeys::DBUpgradeActiveEra, GameEra::none, GameEra::Modern, 12, "GHDAT_DBU_12-E1-158"},
      {SaveKeys::DBUpgradeHiddenEra, GameEra::Prehistoric, GameEra::Modern, 190, "GHDAT_DBU_190-E2-159"},
      {SaveKeys::bi_currentBTC, GameEra::Fantasy, GameEra::Modern, 0, "GHDAT_E4-0"},
      {SaveKeys::BoxAutoOpen, GameEra::Fantasy, GameEra::Modern, 0, "GHDAT_224"},
  };
  for (const Case& c : cases) {
    store.currentEra = c.current;
    // dbID() hands out a reference to the row number that row keys read, so it must be set before
    // the key is built. Other keys ignore it.
    MySettings::dbID() = c.row;
    EXPECT_EQ(MySettings::GetKeyString(c.key, c.era), c.expected);
  }
}

TEST_F(MySettingsTest, ThirtyNineKeysAreEraSpecific) {
  int count = 0;
  // The loop also passes numbers without a name, such as 104. The count guards stored data: a key
  // that joins or leaves the era-specific ones gets another name in the store, and its old value
  // would no longer be found.
  for (int n = 0; n < 225; ++n) count += MySettings::IsKeyEraSpecific(static_cast<SaveKeys>(n));
  EXPECT_EQ(count, 39);
}

TEST_F(MySettingsTest, KeyNamesGoBothWays) {
  EXPECT_EQ(EnumName(SaveKeys::BoxAutoOpen), "BoxAutoOpen");
  EXPECT_EQ(EnumName(SaveKeys::bi_currentBTC), "bi_currentBTC");
  EXPECT_EQ(EnumName(static_cast<SaveKeys>(104)), "104");  // reserved numbers have no name
  EXPECT_EQ(EnumParse<SaveKeys>("currentBTC"), SaveKeys::currentBTC);
  // Digits are accepted even for a number without a name, so any value EnumName writes as digits
  // can be read back. Names must match in case.
  EXPECT_EQ(EnumParse<SaveKeys>("138"), static_cast<SaveKeys>(138));
  EXPECT_EQ(EnumParse<SaveKeys>("currentbtc"), std::nullopt);
  EXPECT_EQ(EnumTable<SaveKeys>::Entries().size(), 221u);  // with the casino's pending spin
}

TEST_F(MySettingsTest, LongsAndDoublesAreBase64OfTheirLittleEndianBytes) {
  MySettings::Save(SaveKeys::hbToday, int64_t{1});
  // Eight bytes always make eleven Base64 digits and one padding sign. For 1 the first byte is 01
  // and the rest are zero.
  EXPECT_EQ(*Text("GHDAT_10"), "AQAAAAAAAAA=");
  MySettings::Save(SaveKeys::currentBTC, 1.0, GameEra::Prehistoric);
  // The double 1.0 is 3FF0000000000000 in hex; with the low byte first, F0 3F come last and give
  // the "8D8=" at the end.
  EXPECT_EQ(*Text("GHDAT_E2-215"), "AAAAAAAA8D8=");

  // The default of 7 is none of these values, so a load that failed could not pass unnoticed.
  for (int64_t value : {int64_t{0}, int64_t{-1}, INT64_MIN, INT64_MAX}) {
    MySettings::Save(SaveKeys::statMiningTaps, value);
    EXPECT_EQ(Text("GHDAT_26")->size(), 12u);
    EXPECT_EQ(Text("GHDAT_26")->back(), '=');
    EXPECT_EQ(MySettings::Load(SaveKeys::statMiningTaps, int64_t{7}), value);
  }
  MySettings::Save(SaveKeys::statTimeOnlinePlayed, -0.1, GameEra::none);
  EXPECT_EQ(MySettings::Load(SaveKeys::statTimeOnlinePlayed, 0.0), -0.1);
}

TEST_F(MySettingsTest, UndecodableLongsAndDoublesLoadTheDefaultAndStay) {
  struct Case {
    const char* stored;
    bool decodes;
  };
  // "AQAA" is valid Base64 but yields three bytes, too few for a double. "AAAAAAAA8D8A" yields
  // nine, of which the first eight are read as 1.0 and the last is ignored. Spaces and line breaks
  // are skipped.
  const Case cases[] = {
      {"abc", false}, {"AQAA", false}, {"", false}, {"AAAAAAAA8D8A", true}, {"AAAA AAAA\n8D8=", true}};
  for (const Case& c : cases) {
    prefs().SetString("GHDAT_215", c.stored);
    EXPECT_EQ(MySettings::Load(SaveKeys::currentBTC, 5.0, GameEra::Modern), c.decodes ? 1.0 : 5.0) << c.stored;
    // A failed load must not write: the stored text stays as it was instead of being replaced by
    // the default.
    EXPECT_EQ(*Text("GHDAT_215"), c.stored);
  }
  prefs().SetInt("GHDAT_10", 3);  // an int where a long belongs
  EXPECT_EQ(MySettings::Load(SaveKeys::hbToday, int64_t{9}), 9);
}

TEST_F(MySettingsTest, IntsBoolsFloatsAndTextsUseTheStoresOwnKinds) {
  store.currentEra = GameEra::Fantasy;
  // Bools are kept as ints: true is stored as 1, and any other nonzero number, such as the 5
  // below, also reads as true.
  MySettings::Save(SaveKeys::firstPlay, true);
  EXPECT_EQ(prefs().GetInt("GHDAT_6", -1), 1);
  prefs().SetInt("GHDAT_6", 5);
  EXPECT_TRUE(MySettings::Load(SaveKeys::firstPlay, false));
  // A string literal converts to bool more readily than to std::string, so Save needs an overload
  // that catches it; otherwise the name would be stored as a 1.
  MySettings::Save(SaveKeys::charName, "Ada");
  EXPECT_EQ(MySettings::Load(SaveKeys::charName, "Player"), "Ada");
  MySettings::SaveEra(SaveKeys::softwareVersion, 12, GameEra::Futuretopia);
  EXPECT_EQ(MySettings::LoadEra(SaveKeys::softwareVersion, 0, GameEra::Futuretopia), 12);
  // The 12 was saved under Futuretopia. Fantasy has a key of its own, which is still empty, so the
  // default comes back.
  EXPECT_EQ(MySettings::Load(SaveKeys::softwareVersion, 0), 0);  // the current era is Fantasy
  MySettings::Save(SaveKeys::investLastScrollY, 0.5f);
  EXPECT_EQ(MySettings::Load(SaveKeys::investLastScrollY, 2.0f), 0.5f);
  EXPECT_EQ(MySettings::Load(SaveKeys::investLastScrollY, 3), 3);  // saved as a float, read as an int
  EXPECT_TRUE(MySettings::HasKey(SaveKeys::investLastScrollY));
  MySettings::Delete(SaveKeys::investLastScrollY, GameEra::Fantasy);
  EXPECT_FALSE(MySettings::HasKey(SaveKeys::investLastScrollY));
}

TEST(LegacyBigIntegerTest, DecimalTextOfStoredBytes) {
  struct Case {
    std::vector<uint8_t> bytes;
    const char* decimal;
  };
  // Bytes run from low to high in two's complement, and the top bit of the last byte is the sign.
  // So FF alone is -1, while FF 00 is 255 because the extra zero byte keeps it positive. The last
  // case is 1 - 128 * 2^64, which is -2^71 + 1.
  const Case cases[] = {
      {{}, "0"},
      {{0x00}, "0"},
      {{0xff}, "-1"},
      {{0x80}, "-128"},
      {{0xff, 0x00}, "255"},
      {{0x00, 0x01}, "256"},
      {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, "18446744073709551616"},
      {{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}, "-2361183241434822606847"},
  };
  for (const Case& c : cases) EXPECT_EQ(LegacyBigInteger::FromBytes(c.bytes).ToString(), c.decimal);
  // One byte reaches down to -128 only, so -129 needs two: FF7F in hex, low byte first.
  EXPECT_EQ(LegacyBigInteger(-129).ToByteArray(), (std::vector<uint8_t>{0x7f, 0xff}));
  // The smallest 64-bit value has no positive counterpart in the same type; flipping its sign in
  // int64_t would overflow.
  EXPECT_EQ(LegacyBigInteger(INT64_MIN).ToString(), "-9223372036854775808");
}

TEST_F(MySettingsTest, BigIntegersMoveToDoublesOnce) {
  // An absent old key leaves the new one alone.
  MySettings::Save(SaveKeys::currentBTC, 3.0, GameEra::Prehistoric);
  MySettings::MigrateBigIntToDouble(SaveKeys::bi_currentBTC, SaveKeys::currentBTC, GameEra::Prehistoric);
  EXPECT_EQ(MySettings::Load(SaveKeys::currentBTC, 0.0, GameEra::Prehistoric), 3.0);

  // Zero removes the old key and writes nothing.
  prefs().SetString("GHDAT_E2-0", Base64Encode(std::vector<uint8_t>{0x00}));
  MySettings::MigrateBigIntToDouble(SaveKeys::bi_currentBTC, SaveKeys::currentBTC, GameEra::Prehistoric);
  EXPECT_FALSE(prefs().HasKey("GHDAT_E2-0"));
  EXPECT_EQ(MySettings::Load(SaveKeys::currentBTC, 0.0, GameEra::Prehistoric), 3.0);

  // 2^70 + 1 rounds to the nearest double.
  std::vector<uint8_t> big(9, 0);
  // The ninth byte counts in units of 2^64, so 0x40 there is 64 * 2^64 = 2^70. Doubles of that
  // size lie 2^18 apart, so the added 1 is lost in rounding.
  big[0] = 1;
  big[8] = 0x40;
  prefs().SetString("GHDAT_E2-0", Base64Encode(big));
  MySettings::MigrateBigIntToDouble(SaveKeys::bi_currentBTC, SaveKeys::currentBTC, GameEra::Prehistoric);
  EXPECT_FALSE(prefs().HasKey("GHDAT_E2-0"));
  EXPECT_EQ(MySettings::Load(SaveKeys::currentBTC, 0.0, GameEra::Prehistoric), 1180591620717411303424.0);

  // An undecodable old value is dropped like a zero.
  prefs().SetString("GHDAT_E2-0", "not base64!");
  MySettings::MigrateBigIntToDouble(SaveKeys::bi_currentBTC, SaveKeys::currentBTC, GameEra::Prehistoric);
  EXPECT_FALSE(prefs().HasKey("GHDAT_E2-0"));
  // The value from the previous step has to survive; a broken old entry must not reset it to zero.
  EXPECT_EQ(MySettings::Load(SaveKeys::currentBTC, 0.0, GameEra::Prehistoric), 1180591620717411303424.0);

  // The saved -5 differs from the default of 9, which shows that the load really read the entry.
  MySettings::Save(SaveKeys::bi_currentBTC, LegacyBigInteger(-5));
  EXPECT_EQ(MySettings::LegacyLoadBigInt(SaveKeys::bi_currentBTC, LegacyBigInteger(9)).ToString(), "-5");
}

TEST_F(MySettingsTest, ARawPreferenceMovesToItsKeyOnce) {
  // A stored 0 with a default of 1 tells a value that was moved apart from one that was missing.
  prefs().SetInt("ExchangeFirstOpen", 0);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(MySettings::LoadMigratePP("ExchangeFirstOpen", SaveKeys::exchangeFirstOpen, 1), 0);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(),
              HasSubstr("LoadMigratePP Migrated ExchangeFirstOpen to exchangeFirstOpen = 0"));
  EXPECT_FALSE(prefs().HasKey("ExchangeFirstOpen"));
  EXPECT_EQ(prefs().GetInt("GHDAT_117", 9), 0);
  MySettings::Save(SaveKeys::exchangeFirstOpen, 4);
  // The old name is gone by now, so the call reads the new key and a later save is not overwritten
  // by another move.
  EXPECT_EQ(MySettings::LoadMigratePP("ExchangeFirstOpen", SaveKeys::exchangeFirstOpen, 1), 4);

  prefs().SetString("INV-3-u", "text");  // another kind moves as 0
  EXPECT_EQ(MySettings::LoadMigratePP("INV-3-u", SaveKeys::firstTimeTravel, 1), 0);
}

TEST_F(MySettingsTest, AfterDisableSavingNothingIsKept) {
  MySettings::Save(SaveKeys::charName, "Ada");
  // From here on a save is logged and dropped. Ada was saved before and must outlast the Delete
  // below, which is held back as well.
  MySettings::DisableSaving();
  ::testing::internal::CaptureStderr();
  MySettings::Save(SaveKeys::firstPlay, false);
  // The false was never written, so the load finds no entry and answers its default.
  EXPECT_TRUE(MySettings::Load(SaveKeys::firstPlay, true));
  EXPECT_FALSE(MySettings::HasKey(SaveKeys::firstPlay));
  MySettings::Delete(SaveKeys::charName);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("SaveDisabled key=firstPlay"));
  EXPECT_EQ(prefs().GetString("GHDAT_34"), "Ada");
  // Switching saving off leaves no entry of its own in the preferences.
  EXPECT_FALSE(prefs().HasKey("SaveDisabled"));
}

// Uses plain TEST because the fixture would bind a store. With none bound, a save is logged and
// dropped instead of failing.
TEST(MySettingsUnboundTest, WithoutAStoreLoadsAnswerTheirDefaults) {
  ::testing::internal::CaptureStderr();
  MySettings::Save(SaveKeys::firstPlay, false);
  EXPECT_TRUE(MySettings::Load(SaveKeys::firstPlay, true));
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("no save store"));
}

TEST(MySettingsDateTest, DatesKeepTheirKindAndLocalDatesHoldUtc) {
  // The last argument puts local time two hours ahead of UTC, which the local case below relies
  // on.
  VirtualClock clock(Clock::UtcTime(std::chrono::hours(24 * 365 * 50)), 1, std::chrono::hours(2));
  constexpr int64_t k2020 = 637'134'336'000'000'000;  // 2020-01-01 00:00
  constexpr int64_t kHour = 36'000'000'000;
  const int64_t utc = MySettings::DateToBinary({k2020 + 5, DateKind::Utc}, clock);
  // The top two bits carry the kind, 1 for UTC and 2 for local, and the ticks of 100 ns fill the
  // rest. The five extra ticks would show any loss of precision.
  EXPECT_EQ(utc, int64_t(k2020 + 5) | (int64_t{1} << 62));
  const int64_t local = MySettings::DateToBinary({k2020 + 5, DateKind::Local}, clock);
  // A local date is stored as UTC, so two hours are taken off before the bits are joined. Kind 2
  // sets the sign bit, which is why the comparison is made on unsigned numbers.
  EXPECT_EQ(static_cast<uint64_t>(local), (uint64_t{2} << 62) | uint64_t(k2020 - 2 * kHour + 5));
  SavedDate back = MySettings::DateFromBinary(local, clock);
  // Reading adds the two hours back, so the result depends on the offset of the clock passed in.
  EXPECT_EQ(back.ticks, k2020 + 5);
  EXPECT_EQ(back.kind, DateKind::Local);
  EXPECT_EQ(MySettings::DateFromBinary(utc, clock).ticks, k2020 + 5);
}

// The encrypted entries, on the real containers in a data folder.
class EncryptedSettingsTest : public MySettingsTest {
 protected:
  // The folder is declared before the platform because its path must exist when the platform is
  // built.
  EncryptedSettingsTest()
      : platform(folder.path(), {std::make_unique<VirtualClock>(Clock::UtcTime{}), std::make_unique<FakeHttpClient>(),
                                 std::make_unique<LocalDevice>()}) {}

  // May be called again within a test: the new containers use the same preferences, so entries
  // written under an earlier password are still there.
  void Init(std::string_view password) { settings.Init(EncryptedSettings::Open(platform, prefs(), password)); }

  test::TempFolder folder;
  DesktopPlatform platform;
  EncryptedSettings settings;
};

TEST_F(EncryptedSettingsTest, BeforeInitialisationLoadsAnswerTheDefault) {
  ::testing::internal::CaptureStderr();
  // Without containers the load answers the default of 15, logs the name of the key and creates no
  // entry.
  EXPECT_EQ(settings.SettingLoadPrefsEnc(SaveKeys::currentVeriduvi, int64_t{15}), 15);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("_saveSettings null : currentVeriduvi"));
  EXPECT_FALSE(prefs().HasKey("settings.dat?tag=1"));
}

TEST_F(EncryptedSettingsTest, EntriesRoundTripEncryptedWhateverTheEra) {
  Init(std::get<std::string_view>(EncryptedSettings::kEncryptionPassword.info.def));
  store.currentEra = GameEra::Futuretopia;
  settings.SettingSavePrefsEnc(SaveKeys::currentVeriduvi, int64_t{1234567890123});
  settings.SettingSavePrefsEnc(SaveKeys::premiumSpinOwned, 3);
  store.currentEra = GameEra::Modern;
  // The tag is made from the key's number and has no era part, so a value saved in Futuretopia is
  // found again in Modern.
  EXPECT_EQ(settings.SettingLoadPrefsEnc(SaveKeys::currentVeriduvi, int64_t{0}), 1234567890123);
  EXPECT_EQ(settings.SettingLoadPrefsEnc(SaveKeys::premiumSpinOwned, 0), 3);
  ASSERT_NE(Text("settings.dat?tag=1"), nullptr);
  EXPECT_THAT(*Text("settings.dat?tag=1"), Not(HasSubstr("1234567890123")));

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(settings.SettingLoadPrefsEnc(SaveKeys::statBoxOpens, 8), 8);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("EncKey not exists: statBoxOpens"));
}

TEST_F(EncryptedSettingsTest, AnUnreadableEntryAnswersTheDefaultAndIsKeptBeforeItIsOverwritten) {
  const std::string oldPassword = "old-password-123456";
  Init(oldPassword);
  settings.SettingSavePrefsEnc(SaveKeys::currentVeriduvi, int64_t{500});
  // A copy, since the entry is overwritten further down and has to be compared with its first
  // text.
  const std::string sealed = *Text("settings.dat?tag=1");

  const std::string newPassword = "new-password-654321";
  Init(newPassword);
  ::testing::internal::CaptureStderr();
  // The entry was sealed with the other password, so opening it fails. The load logs this, answers
  // the default and names the key that holds the kept text.
  EXPECT_EQ(settings.SettingLoadPrefsEnc(SaveKeys::currentVeriduvi, int64_t{0}), 0);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("SettingLoadPrefsEnc Exception"));
  EXPECT_THAT(log, HasSubstr("settings.dat?tag=1~unreadable"));
  // The error is logged, but neither password may appear in it.
  EXPECT_THAT(log, Not(HasSubstr(oldPassword)));
  EXPECT_THAT(log, Not(HasSubstr(newPassword)));

  // This save replaces the unreadable entry under its own tag. Without the copy the old value
  // would be gone for good.
  settings.SettingSavePrefsEnc(SaveKeys::currentVeriduvi, int64_t{0});
  EXPECT_EQ(*Text("settings.dat?tag=1~unreadable"), sealed);
  // A second unreadable entry never replaces the first copy.
  prefs().SetString("settings.dat?tag=1", "garbage");
  ::testing::internal::CaptureStderr();
  settings.SettingLoadPrefsEnc(SaveKeys::currentVeriduvi, int64_t{0});
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(*Text("settings.dat?tag=1~unreadable"), sealed);
  // The first copy stays put and the next unreadable text goes under a numbered name.
  EXPECT_EQ(*Text("settings.dat?tag=1~unreadable-2"), "garbage");

  // The entry opens again with the password it was written with.
  Init(oldPassword);
  prefs().SetString("settings.dat?tag=1", sealed);
  // Restoring the sealed text and the old password brings back 500, so the copy holds everything
  // needed for recovery.
  EXPECT_EQ(settings.SettingLoadPrefsEnc(SaveKeys::currentVeriduvi, int64_t{0}), 500);
}

TEST_F(EncryptedSettingsTest, SettingDeleteRemovesTheEntryFromThePlainFile) {
  Init("a-password-for-test");
  // No password is given, so this container works on the plain file rather than on the encrypted
  // preferences.
  auto file = platform.OpenTaggedSettings(TaggedLocation::File, prefs(), std::nullopt);
  // Save answers an error, and a false one means that the write worked.
  ASSERT_FALSE(file->Save("settings.dat?tag=101", TaggedKind::Int, 7));
  ASSERT_FALSE(file->Save("settings.dat?tag=1", TaggedKind::Long, 9));
  settings.SettingDelete(SaveKeys::premiumSpinOwned);
  EXPECT_FALSE(file->KeyExists("settings.dat?tag=101"));
  // Only the tag asked for goes; its neighbour in the same file keeps its value.
  EXPECT_EQ(file->Load("settings.dat?tag=1", TaggedKind::Long).value, 9);
}

TEST(EncryptedSettingsTagTest, Tags) {
  // The same key number appears in three forms, and the tag and save names are what stored entries
  // are found by. Changing a form would hide the entries already written.
  EXPECT_EQ(EncryptedSettings::SettingTagString(SaveKeys::currentVeriduvi), "settings.dat?tag=1");
  EXPECT_EQ(EncryptedSettings::SettingTagStringPrefs(SaveKeys::premiumSpinOwned), "save_101");
  EXPECT_EQ(EncryptedSettings::SettingsKeyIntStr(SaveKeys::premiumSpinOwned), "101");
  EXPECT_EQ(std::get<std::string_view>(EncryptedSettings::kEncryptionPassword.info.def).size(), 19u);
}

}  // namespace
}  // namespace gh
