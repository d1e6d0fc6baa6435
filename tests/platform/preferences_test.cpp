/*
 * Tests Preferences over a store in memory: typed values, flushes that write only changes, and
 * retries after a failure. Set and delete calls gather as pending changes until Flush hands them
 * to the store's Write. The tests then look at the store or its disk directly, beside what
 * Preferences reports.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/local/memory_preferences_store.h"

namespace gh {
namespace {

using ::testing::HasSubstr;

// Records what each flush hands to storage.
class RecordingStore : public MemoryPreferencesStore {
 public:
  using MemoryPreferencesStore::MemoryPreferencesStore;
  // Keeps only the latest flush, then passes it on so that the values are really stored.
  std::optional<std::string> Write(bool clearFirst, std::span<const Change> changes) override {
    written.clear();
    for (const Change& change : changes) written.push_back(change.key);
    cleared = clearFirst;
    return MemoryPreferencesStore::Write(clearFirst, changes);
  }
  std::vector<std::string> written;
  bool cleared = false;
};

TEST(PreferencesTest, KindsSurviveAFlushAndAnotherKindReadsAsTheDefault) {
  // Shared by both Preferences below, so the values outlive the first one as they would a restart.
  auto disk = std::make_shared<MemoryPreferencesStore::Disk>();
  {
    Preferences prefs(std::make_unique<MemoryPreferencesStore>(disk));
    prefs.SetInt("count", -7);
    prefs.SetFloat("scroll", 0.1f);
    prefs.SetString("name", "Zoë");
    EXPECT_TRUE(prefs.Flush());
  }
  Preferences prefs(std::make_unique<MemoryPreferencesStore>(disk));
  EXPECT_EQ(prefs.GetInt("count", 1), -7);
  EXPECT_EQ(prefs.GetFloat("scroll", 1), 0.1f);
  EXPECT_EQ(prefs.GetString("name", "x"), "Zoë");
  // A value of another kind is no value of the kind asked for.
  EXPECT_EQ(prefs.GetInt("scroll", 3), 3);
  EXPECT_EQ(prefs.GetFloat("name", 2.5f), 2.5f);
  EXPECT_EQ(prefs.GetString("count", "d"), "d");
  EXPECT_TRUE(prefs.HasKey("scroll"));
  EXPECT_FALSE(prefs.HasKey("missing"));
}

TEST(PreferencesTest, AFlushWritesOnlyWhatChanged) {
  auto store = std::make_unique<RecordingStore>();
  // Taken before the move, which hands over ownership but leaves the object in place; valid while
  // prefs lives.
  RecordingStore& recorded = *store;
  Preferences prefs(std::move(store));
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  prefs.SetInt("c", 3);
  prefs.Flush();
  EXPECT_EQ(recorded.written.size(), 3u);

  prefs.SetInt("a", 1);  // the same value is no change
  EXPECT_FALSE(prefs.HasUnflushedChanges());
  prefs.SetInt("b", 20);
  // A deletion is a change as well, so "c" is handed to the store beside "b".
  prefs.DeleteKey("c");
  prefs.Flush();
  EXPECT_THAT(recorded.written, ::testing::ElementsAre("b", "c"));
  EXPECT_EQ(recorded.disk()->count("c"), 0u);

  prefs.DeleteAll();
  // Set after DeleteAll, so it must survive: the store is cleared first and the new key written
  // afterwards.
  prefs.SetString("fresh", "yes");
  prefs.Flush();
  EXPECT_TRUE(recorded.cleared);
  EXPECT_EQ(recorded.disk()->size(), 1u);
  EXPECT_EQ(recorded.Writes(), 3);
}

TEST(PreferencesTest, AFailedFlushIsReportedKeptAndRetriedEveryFewSeconds) {
  auto store = std::make_unique<MemoryPreferencesStore>();
  MemoryPreferencesStore& disk = *store;
  Preferences prefs(std::move(store));
  disk.SetFull(true);
  prefs.SetInt("balance", 42);
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(prefs.Flush());
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("No space left on device"));
  EXPECT_TRUE(prefs.FlushFailing());
  EXPECT_TRUE(prefs.HasUnflushedChanges());

  // The times are passed in, so the test need not wait. This try fails on the full disk; 11,000 is
  // only 1,000 later and is skipped, while 15,000 is 5,000 later and goes through.
  prefs.RetryFailedFlush(10'000);
  disk.SetFull(false);
  prefs.RetryFailedFlush(11'000);  // too soon after the last try
  EXPECT_TRUE(prefs.FlushFailing());
  prefs.RetryFailedFlush(15'000);
  EXPECT_FALSE(prefs.FlushFailing());
  EXPECT_EQ(std::get<int32_t>(disk.disk()->at("balance")), 42);
}

}  // namespace
}  // namespace gh
