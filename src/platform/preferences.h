// The device's key-value preferences: ints, floats and texts held in memory and written to storage only on Flush, as
// one transaction of what changed since the last flush. A value of another kind than asked for reads as the default.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace gh {

using PreferenceValue = std::variant<int32_t, float, std::string>;

// What a store found when it opened: a damaged file is moved aside and the last good copy loaded in its place.
struct StoreRecovery {
  bool recovered = false;   // the store on disk was damaged; the player should be told
  bool fromBackup = false;  // the last good copy was loaded (otherwise the preferences start empty)
  std::string damagedCopy;  // where the damaged file was moved
};

// Where flushed preferences live.
class PreferencesStore {
 public:
  struct Change {
    std::string key;
    std::optional<PreferenceValue> value;  // nothing: delete the key
  };

  virtual ~PreferencesStore() = default;
  virtual std::map<std::string, PreferenceValue, std::less<>> LoadAll() = 0;
  // All or nothing: on failure nothing of it is stored, and the error says why.
  virtual std::optional<std::string> Write(bool clearFirst, std::span<const Change> changes) = 0;
  virtual StoreRecovery Recovery() const { return {}; }
};

class Preferences {
 public:
  explicit Preferences(std::unique_ptr<PreferencesStore> store);

  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  const PreferenceValue* Find(std::string_view key) const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Set(std::string_view key, PreferenceValue value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes what changed since the last flush. The game calls it at its own save points, and the platform once more
  // after the pause and quit steps have run. A refused write (a full disk) is logged, kept pending and tried again
  // by the next Flush or by RetryFailedFlush.
  bool Flush();
  // Called every frame with the device up-time: retries a failed flush every few seconds.
  void RetryFailedFlush(int64_t upTimeMs);
  bool FlushFailing() const { return !_flushError.empty(); }
  const std::string& FlushError() const { return _flushError; }
  bool HasUnflushedChanges() const { return _clearAll || !_dirty.empty(); }

  StoreRecovery Recovery() const { return _store->Recovery(); }

 private:
  std::unique_ptr<PreferencesStore> _store;
  std::map<std::string, PreferenceValue, std::less<>> _values;
  std::set<std::string, std::less<>> _dirty;
  bool _clearAll = false;
  std::string _flushError;
  int64_t _lastRetryMs = 0;
};

}  // namespace gh
