/*
 * Tests SqlitePreferencesStore through Preferences on real files in a temporary folder: values
 * after a reopen, the refusal of a second game, and what survives kills, damage and a full disk.
 * The tests write, flush, let the store go and open it again, so that what they check comes from
 * disk. Letting go matters, because a folder whose store is still open cannot be opened a second
 * time. Where the writer has to die or run under a limit, a forked child does the writing and the
 * parent judges what it left.
 */
#include "platform/desktop/sqlite_preferences_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/temp_folder.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Throws PlatformError while another store holds the folder. The folder stays held for as long as
// the returned Preferences lives.
std::unique_ptr<Preferences> Open(const fs::path& folder) {
  return std::make_unique<Preferences>(std::make_unique<SqlitePreferencesStore>(folder));
}

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(SqlitePreferencesStoreTest, ValuesAndTheirKindsComeBackFromDisk) {
  test::TempFolder folder;
  {
    auto prefs = Open(folder.path());
    prefs->SetInt("int", INT32_MIN);
    prefs->SetFloat("float", 0.1f);
    // The length is given because the text has a zero byte inside, where a plain C string would
    // end: 12 characters before it, the zero, and 5 after make 18.
    prefs->SetString("text", std::string("quote ' and \0 zero", 18));
    prefs->SetInt("gone", 1);
    ASSERT_TRUE(prefs->Flush());
    // "gone" is already on disk from the first flush, so the deletion itself has to be stored, not
    // just a pending value dropped.
    prefs->DeleteKey("gone");
    ASSERT_TRUE(prefs->Flush());
  }
  auto prefs = Open(folder.path());
  EXPECT_EQ(prefs->GetInt("int"), INT32_MIN);
  EXPECT_EQ(prefs->GetFloat("float"), 0.1f);
  EXPECT_EQ(prefs->GetInt("float", 5), 5);
  EXPECT_EQ(prefs->GetString("text"), std::string("quote ' and \0 zero", 18));
  EXPECT_FALSE(prefs->HasKey("gone"));
  EXPECT_FALSE(prefs->Recovery().recovered);
}

TEST(SqlitePreferencesStoreTest, ASecondGameOnTheSameFolderIsRefused) {
  test::TempFolder folder;
  auto first = Open(folder.path());
  try {
    Open(folder.path());
    FAIL() << "the second store opened";
  } catch (const PlatformError& error) {
    EXPECT_THAT(error.what(), HasSubstr("already running"));
    EXPECT_THAT(error.what(), HasSubstr(folder.path().string()));
  }
  first.reset();
  EXPECT_NO_THROW(Open(folder.path()));
}

// A child flushes generation after generation, every key holding the generation number, until it is killed. Each
// time the store must open with one whole generation: never a mix, never a damaged file.
TEST(SqlitePreferencesStoreTest, AKillInTheMiddleOfAFlushLeavesTheLastFlushIntact) {
  test::TempFolder folder;
  int lastSeen = 0;
  for (int round = 0; round < 6; ++round) {
    // The child sends a byte after each flush. Waiting for the first one means that a new
    // generation was flushed before the kill, so the number must have grown.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      Preferences prefs(std::make_unique<SqlitePreferencesStore>(folder.path()));
      // Goes on from the generation found on disk, so the numbers keep rising from round to round.
      for (int generation = prefs.GetInt("generation") + 1;; ++generation) {
        prefs.SetInt("generation", generation);
        for (int key = 0; key < 40; ++key) prefs.SetString("k" + std::to_string(key), std::to_string(generation));
        prefs.Flush();
        // _exit leaves without running destructors, so the child does not remove the folder the
        // parent still uses.
        if (write(ready[1], "x", 1) < 0) _exit(1);
      }
    }
    // With the parent's writing end closed, a child that dies early makes read return 0 instead of
    // blocking.
    close(ready[1]);
    char byte;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // Waits of 7, 20, 33, 46, 59 and 72 ms make the kill land at different points of the loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(7 + 13 * round));
    kill(child, SIGKILL);
    // The child must be gone before Open, or it could still hold the folder.
    waitpid(child, nullptr, 0);
    close(ready[0]);

    auto prefs = Open(folder.path());
    EXPECT_FALSE(prefs->Recovery().recovered);
    int generation = prefs->GetInt("generation");
    EXPECT_GT(generation, lastSeen);
    for (int key = 0; key < 40; ++key) {
      ASSERT_EQ(prefs->GetString("k" + std::to_string(key)), std::to_string(generation)) << "round " << round;
    }
    lastSeen = generation;
  }
}

TEST(SqlitePreferencesStoreTest, ADamagedStoreIsMovedAsideAndTheLastGoodCopyLoaded) {
  test::TempFolder folder;
  {
    auto prefs = Open(folder.path());
    prefs->SetInt("balance", 1);
    prefs->Flush();
    prefs->SetInt("balance", 2);
    prefs->Flush();
  }
  const std::string garbage(4096, 'x');
  std::ofstream(folder.path() / SqlitePreferencesStore::kFileName, std::ios::binary) << garbage;

  ::testing::internal::CaptureStderr();
  auto prefs = Open(folder.path());
  ::testing::internal::GetCapturedStderr();
  // A copy, since it is compared with the second recovery after this Preferences is gone.
  StoreRecovery recovery = prefs->Recovery();
  EXPECT_TRUE(recovery.recovered);
  EXPECT_TRUE(recovery.fromBackup);
  // The copy holds the last flush, 2, not the earlier 1.
  EXPECT_EQ(prefs->GetInt("balance"), 2);
  EXPECT_EQ(Contents(recovery.damagedCopy), garbage);

  // Damaged again with no copy left: the game starts afresh and both damaged files are kept.
  prefs.reset();
  fs::remove(folder.path() / SqlitePreferencesStore::kBackupName);
  std::ofstream(folder.path() / SqlitePreferencesStore::kFileName, std::ios::binary) << garbage;
  ::testing::internal::CaptureStderr();
  prefs = Open(folder.path());
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(prefs->Recovery().recovered);
  EXPECT_FALSE(prefs->Recovery().fromBackup);
  EXPECT_FALSE(prefs->HasKey("balance"));
  // A reused name would overwrite the first damaged file.
  EXPECT_NE(prefs->Recovery().damagedCopy, recovery.damagedCopy);
  EXPECT_TRUE(fs::exists(recovery.damagedCopy));
  EXPECT_TRUE(fs::exists(prefs->Recovery().damagedCopy));
}

// A full disk, made with a file size limit in a child: the flush fails and is reported, and once there is room
// the retry stores everything.
TEST(SqlitePreferencesStoreTest, AFlushRefusedByAFullDiskIsRetried) {
  test::TempFolder folder;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead.
    signal(SIGXFSZ, SIG_IGN);
    Preferences prefs(std::make_unique<SqlitePreferencesStore>(folder.path()));
    prefs.SetInt("small", 1);
    // A failed check in the child would not reach the parent, so each step that goes wrong has its
    // own exit code: 2, 3 or 4.
    if (!prefs.Flush()) _exit(2);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered, so the child may raise it again: 64 KiB against a value of
    // 256 KiB.
    rlimit tight = limit;
    tight.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &tight);
    prefs.SetString("large", std::string(256 * 1024, 'z'));
    if (prefs.Flush() || !prefs.FlushFailing()) _exit(3);
    setrlimit(RLIMIT_FSIZE, &limit);
    prefs.RetryFailedFlush(60'000);
    _exit(prefs.FlushFailing() ? 4 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  auto prefs = Open(folder.path());
  EXPECT_EQ(prefs->GetString("large").size(), 256u * 1024);
  EXPECT_FALSE(prefs->Recovery().recovered);
}

}  // namespace
}  // namespace gh
