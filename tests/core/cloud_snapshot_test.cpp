// The snapshot's two ends on a save store of their own: what travels and in which form, and what a restore writes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/my_settings.h"
#include "core/platform_host.h"
#include "engine/scene/scene.h"
#include "platform/config.h"
#include "platform/local/local_device.h"
#include "platform/local/memory_preferences_store.h"
#include "platform/local/virtual_clock.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace gh {
namespace {

// A save store held in memory and bound for as long as the object lives. The MySettings functions
// take no store, so they work on the bound one; a test that makes a second Store moves on to that
// one. The store is declared before its binder because the binder refers to it.
struct Store {
  SaveStore store{std::make_unique<Preferences>(std::make_unique<MemoryPreferencesStore>())};
  SaveStore::Binder bind{store};
  Preferences& prefs() { return store.prefs(); }

  // Applies a snapshot; the callback's one answer.
  std::optional<std::string> Restore(const std::string& bytes) {
    // The callback has to run before OnCloudDataLoaded returns, as it writes to locals by
    // reference and the count is read right after. The count also tells success, which is an empty
    // answer, from no answer at all.
    int calls = 0;
    std::optional<std::string> answer;
    MySettings::OnCloudDataLoaded(bytes, [&](std::optional<std::string> error) {
      ++calls;
      answer = std::move(error);
    });
    EXPECT_EQ(calls, 1);
    return answer;
  }
};

// A sample of the kinds of key: whole numbers with and without an era prefix, a float, a text,
// three keys that must stay on the device, and a count that a restore clears. The same number
// behind another prefix is a separate value: GHDAT_31 holds 3 and GHDAT_E3-31 holds 7.
void Seed(Preferences& prefs) {
  prefs.SetInt("GHDAT_31", 3);          // statResets, Modern
  prefs.SetInt("GHDAT_E3-31", 7);       // statResets, Futuretopia
  prefs.SetInt("GHDAT_E4-32", 8);       // statResetsWithBonus, Fantasy
  prefs.SetFloat("GHDAT_17", 1234.5f);  // randomEventMinutes
  prefs.SetString("GHDAT_10", "AAAAAAAAJEA=");
  prefs.SetString("GHDAT_34", "Ada");  // the character's name never travels
  prefs.SetInt("GHDAT_147", 4711);     // nor the install id
  prefs.SetInt("GHDAT_223", 1);        // nor a developer switch
  prefs.SetInt("GHDAT_213", 5);        // EventCalendarCount
}

TEST(CloudSnapshot, CarriesTheTravellingKeysOfEveryEraInTheirTextForm) {
  Store local;
  Seed(local.prefs());
  const nlohmann::json snapshot = nlohmann::json::parse(MySettings::CloudCreateSave());
  // With a text as its default, value() throws if the entry is a number, so these lines check the
  // text form along with the content.
  EXPECT_EQ(snapshot.value("GHDAT_31", ""), "3");
  EXPECT_EQ(snapshot.value("GHDAT_E3-31", ""), "7");
  EXPECT_EQ(snapshot.value("GHDAT_E4-32", ""), "8");
  EXPECT_EQ(snapshot.value("GHDAT_17", ""), "1234.5") << "a point, whatever the device's culture";
  EXPECT_EQ(snapshot.value("GHDAT_10", ""), "AAAAAAAAJEA=");
  for (const char* never : {"GHDAT_34", "GHDAT_147", "GHDAT_223"}) EXPECT_FALSE(snapshot.contains(never)) << never;

  Store other;
  // The snapshot is taken while the new, empty store is bound, so this one carries nothing from
  // the seeded store.
  EXPECT_EQ(other.Restore(MySettings::CloudCreateSave()), std::nullopt) << "an empty store restores cleanly too";
  Store restored;
  EXPECT_EQ(restored.Restore(snapshot.dump()), std::nullopt);
  EXPECT_EQ(restored.prefs().GetInt("GHDAT_E3-31"), 7);
  EXPECT_EQ(restored.prefs().GetInt("GHDAT_E4-32"), 8);
  EXPECT_EQ(restored.prefs().GetFloat("GHDAT_17"), 1234.5f);
  EXPECT_EQ(restored.prefs().GetString("GHDAT_10"), "AAAAAAAAJEA=");
  EXPECT_FALSE(restored.prefs().HasKey("GHDAT_34"));
}

TEST(CloudSnapshot, ARestoreMergesAndClearsOnlyTheFourDeviceKeys) {
  Store local;
  Seed(local.prefs());
  // An empty object is a valid snapshot. It overwrites nothing, yet the device's own count is
  // still cleared.
  EXPECT_EQ(local.Restore("{}"), std::nullopt);
  EXPECT_EQ(local.prefs().GetInt("GHDAT_E3-31"), 7) << "what the snapshot lacks keeps its local value";
  EXPECT_FALSE(local.prefs().HasKey("GHDAT_213")) << "the calendar count of this device goes";

  // A comma is read as the decimal point; a value of the wrong form is skipped, the others still apply.
  EXPECT_EQ(local.Restore(R"({"GHDAT_17": "2,5", "GHDAT_31": "seven", "GHDAT_E2-31": "12", "GHDAT_E3-31": 99})"),
            std::nullopt);
  EXPECT_EQ(local.prefs().GetFloat("GHDAT_17"), 2.5f);
  EXPECT_EQ(local.prefs().GetInt("GHDAT_31"), 3);
  EXPECT_EQ(local.prefs().GetInt("GHDAT_E2-31"), 12);
  EXPECT_EQ(local.prefs().GetInt("GHDAT_E3-31"), 7) << "a number instead of a text counts as missing";
}

TEST(CloudSnapshot, DamagedSnapshotsAreRefusedAndChangeNothing) {
  // The array, the bare text and null are valid JSON but not objects, and are refused like the
  // cut-off text. The explicit length of 4 is needed because the bytes contain a zero, where a
  // plain C string would end.
  const std::string kDamaged[] = {R"({"GHDAT_31": "9", "GHDAT_E3)", "",    R"(["GHDAT_31", "9"])", "\"GHDAT_31\"",
                                  std::string("\x9f\xff\x00{", 4),  "null"};
  for (const std::string& bytes : kDamaged) {
    Store local;
    Seed(local.prefs());
    EXPECT_EQ(local.Restore(bytes), "Invalid or corrupt data returned from cloud: 1") << bytes;
    EXPECT_EQ(local.prefs().GetInt("GHDAT_31"), 3) << bytes;
    // This is a key that a good restore clears. Finding it unchanged shows that the snapshot is
    // checked before anything is cleared.
    EXPECT_EQ(local.prefs().GetInt("GHDAT_213"), 5) << bytes;
  }
}

// Provides a clock and a device for the slot test. A network call would abort the run, and the
// stores are null because the test brings its own Store.
class ClockPlatform : public Platform {
 public:
  Clock& clock() override { return clock_; }
  HttpClient& http() override { std::abort(); }
  Device& device() override { return device_; }
  std::unique_ptr<Preferences> OpenPreferences() override { return nullptr; }
  std::unique_ptr<TaggedSettings> OpenTaggedSettings(TaggedLocation, Preferences&,
                                                     std::optional<std::string_view>) override {
    return nullptr;
  }
  // Public, so that the test can advance the time itself. The start is a fixed moment, which keeps
  // the real time of day out of the result.
  VirtualClock clock_{Clock::UtcTime{std::chrono::hours(24 * 365 * 40)}};
  LocalDevice device_;
};

TEST(CloudSnapshot, TheSlotMovesOnAtMostOnceAnHourAndWrapsAfterThree) {
  Store local;
  Scene scene;
  Scene::Bind bind{scene};
  ClockPlatform platform;
  Config config;
  // CloudGetSaveSlotName takes just a flag, so the clock reaches it through this host in the bound
  // scene.
  scene.root().Add<PlatformHost>(platform, config);
  // The install id becomes the tail of the slot name.
  local.prefs().SetInt("GHDAT_147", 4711);
  using std::chrono::minutes;
  // Uploads at 0:00, 0:30, 1:05 and 1:10, then two more hours apart.
  const std::pair<minutes, const char*> kUploads[] = {{minutes(0), "ZIDoze1_4711"},  {minutes(30), "ZIDoze1_4711"},
                                                      {minutes(35), "ZIDoze2_4711"}, {minutes(5), "ZIDoze2_4711"},
                                                      {minutes(60), "ZIDoze3_4711"}, {minutes(60), "ZIDoze1_4711"}};
  for (const auto& [after, name] : kUploads) {
    platform.clock_.Advance(after);
    EXPECT_EQ(MySettings::CloudGetSaveSlotName(true), name);
  }
}

// The type decides how a value is turned into text and back. Skip is the answer for the
// character's name, which Seed stores and the snapshot leaves out.
TEST(CloudSnapshot, KeyTypesFollowTheTable) {
  using T = MySettings::SaveKeyType;
  EXPECT_EQ(MySettings::GetSaveKeyType(SaveKeys::softwareVersion), T::Integer);
  EXPECT_EQ(MySettings::GetSaveKeyType(SaveKeys::randomEventMinutes), T::Float);
  EXPECT_EQ(MySettings::GetSaveKeyType(SaveKeys::currentBTC), T::String);
  EXPECT_EQ(MySettings::GetSaveKeyType(SaveKeys::currentVeriduvi), T::Encrypted);
  EXPECT_EQ(MySettings::GetSaveKeyType(SaveKeys::charName), T::Skip);
  // The cast makes a key with a number that the table does not know, and the answer is Unknown
  // instead of a failure.
  EXPECT_EQ(MySettings::GetSaveKeyType(static_cast<SaveKeys>(225)), T::Unknown);
}

}  // namespace
}  // namespace gh
