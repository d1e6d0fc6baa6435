/*
 * Opens the database under the folder lock, checks it and reads its rows into _loaded, from where
 * LoadAll hands them over. When the check fails, the constructor moves the damaged file aside,
 * tries the backup and at last starts empty, noting in _recovery what was done. Write sends a
 * batch of changes through one transaction and then renews the backup. OpenChecked, Exec and Write
 * return an error text, so a result without a value means success.
 */
#include "platform/desktop/sqlite_preferences_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>

#include <fmt/chrono.h>

#include "engine/base/log.h"

namespace gh {

namespace fs = std::filesystem;

namespace {

// A prepared statement that finalises itself.
class Statement {
 public:
  // A failed prepare leaves the pointer null, which operator bool reports and sqlite3_finalize
  // accepts.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr); }
  ~Statement() { sqlite3_finalize(_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return _statement; }
  explicit operator bool() const { return _statement != nullptr; }

 private:
  sqlite3_stmt* _statement = nullptr;
};

std::optional<std::string> Exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return std::nullopt;
  // Copied at once, because the next call on the connection may replace the message.
  return std::string(sqlite3_errmsg(db));
}

// Syncing the folder makes renames in it last through a power cut. It is an extra, so a failure is
// ignored.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Reads every row; nothing when the table holds what no flush writes.
std::optional<std::map<std::string, PreferenceValue, std::less<>>> ReadRows(sqlite3* db) {
  Statement select(db, "SELECT key, value FROM prefs");
  if (!select) return std::nullopt;
  std::map<std::string, PreferenceValue, std::less<>> rows;
  int step;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)),
                    sqlite3_column_bytes(select.get(), 0));
    // The value column has no declared type, so SQLite returns the kind that Write bound: a float
    // 1.0 comes back as SQLITE_FLOAT, not as an integer. A null or a blob falls to the default and
    // fails the check.
    switch (sqlite3_column_type(select.get(), 1)) {
      case SQLITE_INTEGER:
        rows.emplace(std::move(key), static_cast<int32_t>(sqlite3_column_int(select.get(), 1)));
        break;
      case SQLITE_FLOAT:
        rows.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select.get(), 1)));
        break;
      case SQLITE_TEXT:
        rows.emplace(std::move(key), std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1)),
                                                 sqlite3_column_bytes(select.get(), 1)));
        break;
      default:
        return std::nullopt;
    }
  }
  // The loop also ends on a read error, and a partial set of rows must not pass for the whole.
  if (step != SQLITE_DONE) return std::nullopt;
  return rows;
}

// Called while _folder is initialised, before _lock, because the lock file can only be made in a
// folder that exists.
const fs::path& PreparedFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw PlatformError("Cannot create the data folder " + folder.string() + ": " + error.message());
  return folder;
}

}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore(const fs::path& folder)
    : _folder(PreparedFolder(folder)), _lock(folder) {
  fs::path path = _folder / kFileName;
  // Asked before OpenChecked, which creates a missing file.
  bool existed = fs::exists(path);
  std::optional<std::string> damage = OpenChecked(path);
  if (!damage) {
    // A store created just now is empty and not worth a copy.
    if (existed) KeepBackup();
    return;
  }
  WriteLog(LogLevel::Error, "Preferences: the saved game is damaged (" + *damage + ")");
  MoveDamagedAside();
  fs::path backup = _folder / kBackupName;
  std::error_code error;
  // The copy is made under the main name, so the backup itself stays as it was, and it must pass
  // the same check before it is used.
  if (fs::exists(backup) && fs::copy_file(backup, path, fs::copy_options::overwrite_existing, error) &&
      !OpenChecked(path)) {
    _recovery.fromBackup = true;
    WriteLog(LogLevel::Warning, "Preferences: loaded the last good copy instead");
    return;
  }
  // No good copy either: start afresh rather than not at all. The damaged files stay for whoever can mend them.
  fs::remove(path, error);
  if (std::optional<std::string> fresh = OpenChecked(path)) {
    throw PlatformError("Cannot create the saved game in " + _folder.string() + ": " + *fresh);
  }
  WriteLog(LogLevel::Warning, "Preferences: no good copy was found, starting a new game");
}

// The database closes here, before the _lock member is destroyed and lets another game in.
SqlitePreferencesStore::~SqlitePreferencesStore() { Close(); }

void SqlitePreferencesStore::Close() {
  if (_db) sqlite3_close_v2(_db);
  // Cleared so that Close can be called again: OpenChecked, MoveDamagedAside and the destructor
  // all start with it.
  _db = nullptr;
}

// On success _db is open and _loaded holds the rows. On failure _db may still be open on the bad
// file, so Close must come before that file is moved.
std::optional<std::string> SqlitePreferencesStore::OpenChecked(const fs::path& path) {
  Close();
  _loaded.clear();
  if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle, which carries the message and has to be closed;
    // it is null only when memory ran out.
    std::string error = _db ? sqlite3_errmsg(_db) : "out of memory";
    Close();
    return error;
  }
  sqlite3_extended_result_codes(_db, 1);
  sqlite3_busy_timeout(_db, 1000);
  // A full sync at each commit is what makes a flush survive a power cut, not just a kill.
  if (auto error = Exec(_db, "PRAGMA synchronous=FULL; PRAGMA journal_mode=DELETE;")) return *error;
  // Opening reads little of the file, so damage mostly shows here. A sound database gives the
  // single row "ok"; otherwise the first problem becomes the error.
  Statement check(_db, "PRAGMA quick_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return std::string(sqlite3_errmsg(_db));
  std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (verdict != "ok") return verdict;
  if (auto error = Exec(_db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"))
    return *error;
  // Read as part of the check, so that rows which can't be used lead to recovery as well.
  std::optional<std::map<std::string, PreferenceValue, std::less<>>> rows = ReadRows(_db);
  if (!rows) return std::string("unexpected contents");
  _loaded = std::move(*rows);
  return std::nullopt;
}

void SqlitePreferencesStore::MoveDamagedAside() {
  Close();
  auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", now);
  fs::path target;
  // A name already taken gets "-1" after the stamp, then "-2", so no earlier damaged file is
  // overwritten.
  for (int n = 0;; ++n) {
    target = _folder / ("preferences.damaged-" + stamp + (n ? "-" + std::to_string(n) : "") + ".db");
    if (!fs::exists(target)) break;
  }
  std::error_code error;
  fs::path path = _folder / kFileName;
  fs::rename(path, target, error);
  if (error) throw PlatformError("Cannot move the damaged saved game " + path.string() + " aside: " + error.message());
  // SQLite's journal belongs to the damaged file; left behind it would be played into the copy.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    fs::path side = path;
    side += suffix;
    // The suffix follows the new name, so SQLite still finds the journal beside the file it
    // belongs to.
    fs::path sideTarget = target;
    sideTarget += suffix;
    if (fs::exists(side)) fs::rename(side, sideTarget, error);
  }
  SyncFolder(_folder);
  _recovery.recovered = true;
  _recovery.damagedCopy = target.string();
  WriteLog(LogLevel::Warning, "Preferences: the damaged saved game was kept as " + target.string());
}

// Builds the copy under a temporary name and renames it over the backup when complete, so a
// failure halfway leaves the earlier backup in place. Failures are only logged, as the main
// database is not affected.
void SqlitePreferencesStore::KeepBackup() {
  fs::path temporary = _folder / (std::string(kBackupName) + ".new");
  fs::path temporaryJournal = temporary;
  temporaryJournal += "-journal";
  std::error_code error;
  // What a kill left of an earlier copy is no use.
  fs::remove(temporary, error);
  // A leftover journal could be rolled back into the new copy.
  fs::remove(temporaryJournal, error);
  sqlite3* copy = nullptr;
  bool done = false;
  if (sqlite3_open_v2(temporary.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
    Exec(copy, "PRAGMA synchronous=FULL");
    if (sqlite3_backup* backup = sqlite3_backup_init(copy, "main", _db, "main")) {
      // -1 copies all pages in one step.
      done = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
      sqlite3_backup_finish(backup);
    }
  }
  // Outside the test because a failed open may leave a handle too; null is accepted.
  sqlite3_close_v2(copy);
  if (done) fs::rename(temporary, _folder / kBackupName, error);
  if (!done || error) {
    fs::remove(temporary, error);
    WriteLog(LogLevel::Warning, "Preferences: could not update the last good copy");
    return;
  }
  SyncFolder(_folder);
}

// Moves the rows out instead of copying them, so it is meant to be called once after opening.
std::map<std::string, PreferenceValue, std::less<>> SqlitePreferencesStore::LoadAll() { return std::move(_loaded); }

std::optional<std::string> SqlitePreferencesStore::Write(bool clearFirst, std::span<const Change> changes) {
  // Takes the write lock at the start, so a competing writer is met before anything has changed.
  if (auto error = Exec(_db, "BEGIN IMMEDIATE")) return error;
  auto fail = [this]() {
    // Read before ROLLBACK, which would replace the message.
    std::string error = sqlite3_errmsg(_db);
    Exec(_db, "ROLLBACK");
    return error;
  };
  // Clearing belongs to the same transaction, so a later failure brings the old rows back.
  if (clearFirst && Exec(_db, "DELETE FROM prefs")) return fail();
  Statement upsert(_db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
  Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
  if (!upsert || !remove) return fail();
  for (const Change& change : changes) {
    // A change without a value deletes its key; deleting a key that isn't there still succeeds.
    sqlite3_stmt* statement = change.value ? upsert.get() : remove.get();
    // A statement that has been stepped must be reset before it takes new values.
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_TRANSIENT);
    if (change.value) {
      if (const int32_t* number = std::get_if<int32_t>(&*change.value)) {
        sqlite3_bind_int(statement, 2, *number);
      } else if (const float* real = std::get_if<float>(&*change.value)) {
        // Widening a float to double is exact, so ReadRows gets the same number back.
        sqlite3_bind_double(statement, 2, *real);
      } else {
        const std::string& text = std::get<std::string>(*change.value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
    if (sqlite3_step(statement) != SQLITE_DONE) return fail();
  }
  if (Exec(_db, "COMMIT")) return fail();
  // Runs after the commit, so the backup includes these changes, and its failure doesn't fail the
  // write.
  KeepBackup();
  return std::nullopt;
}

}  // namespace gh
