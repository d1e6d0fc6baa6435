// The preferences on disk: one SQLite database in the data folder, written in whole transactions so that a kill at
// any moment leaves the last flush intact. After each flush a last good copy is taken; a store that will not open
// or fails its check is moved aside (never overwritten) and the copy is loaded in its place.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/desktop/data_folder_lock.h"
#include "platform/preferences.h"

struct sqlite3;

namespace gh {

class SqlitePreferencesStore : public PreferencesStore {
 public:
  // Locks the folder (PlatformError when another game holds it) and opens or recovers the store.
  explicit SqlitePreferencesStore(const std::filesystem::path& folder);
  ~SqlitePreferencesStore() override;

  std::map<std::string, PreferenceValue, std::less<>> LoadAll() override;
  std::optional<std::string> Write(bool clearFirst, std::span<const Change> changes) override;
  StoreRecovery Recovery() const override { return _recovery; }

  static constexpr const char* kFileName = "preferences.db";
  static constexpr const char* kBackupName = "preferences.backup.db";

 private:
  std::optional<std::string> OpenChecked(const std::filesystem::path& path);
  void Close();
  void MoveDamagedAside();
  void KeepBackup();

  std::filesystem::path _folder;
  DataFolderLock _lock;
  sqlite3* _db = nullptr;
  StoreRecovery _recovery;
  std::map<std::string, PreferenceValue, std::less<>> _loaded;
};

}  // namespace gh
