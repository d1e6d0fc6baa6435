/*
 * Serves reads from a map loaded once at construction and collects edits until Flush hands them to
 * the store as one batch. Edits record only the touched key, and Flush looks up its value then, so
 * several edits of one key become one change. A failed Flush keeps its pending edits, and
 * RetryFailedFlush sends them again later.
 */
#include "platform/preferences.h"

#include <vector>

#include "engine/base/log.h"

namespace gh {

namespace {

constexpr int64_t kRetryIntervalMs = 5000;

// A value stored under another type counts as absent: GetInt on a key that holds a float returns
// def, without conversion.
template <class T>
T Read(const std::map<std::string, PreferenceValue, std::less<>>& values, std::string_view key, T def) {
  auto found = values.find(key);
  if (found == values.end()) return def;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  return def;
}

}  // namespace

Preferences::Preferences(std::unique_ptr<PreferencesStore> store) : _store(std::move(store)) {
  _values = _store->LoadAll();
}

int32_t Preferences::GetInt(std::string_view key, int32_t def) const { return Read(_values, key, def); }

float Preferences::GetFloat(std::string_view key, float def) const { return Read(_values, key, def); }

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
  return Read(_values, key, std::string(def));
}

const PreferenceValue* Preferences::Find(std::string_view key) const {
  auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

bool Preferences::HasKey(std::string_view key) const { return _values.contains(key); }

void Preferences::SetInt(std::string_view key, int32_t value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, PreferenceValue value) {
  auto found = _values.find(key);
  if (found == _values.end()) {
    _values.emplace(std::string(key), std::move(value));
  } else {
    // Writing an equal value leaves the key unmarked, so it causes no disk write.
    if (found->second == value) return;
    found->second = std::move(value);
  }
  _dirty.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
  auto found = _values.find(key);
  if (found == _values.end()) return;
  _values.erase(found);
  _dirty.emplace(key);
}

// Pending keys can be dropped because the clear covers them; keys set afterwards are marked anew
// and written after the clear.
void Preferences::DeleteAll() {
  _values.clear();
  _dirty.clear();
  _clearAll = true;
}

bool Preferences::Flush() {
  if (!HasUnflushedChanges()) {
    _flushError.clear();
    return true;
  }
  std::vector<PreferencesStore::Change> changes;
  changes.reserve(_dirty.size());
  for (const std::string& key : _dirty) {
    auto found = _values.find(key);
    // A marked key that is no longer in the map was deleted, and goes out as an empty value.
    changes.push_back({key, found == _values.end() ? std::nullopt : std::optional(found->second)});
  }
  std::optional<std::string> error = _store->Write(_clearAll, changes);
  if (error) {
    // Only the first failure in a row is logged, as _flushError stays set until a flush succeeds.
    if (_flushError.empty()) WriteLog(LogLevel::Error, "Preferences: saving failed, will try again: " + *error);
    _flushError = *error;
    return false;
  }
  if (!_flushError.empty()) WriteLog(LogLevel::Info, "Preferences: saving works again");
  _flushError.clear();
  _dirty.clear();
  _clearAll = false;
  return true;
}

void Preferences::RetryFailedFlush(int64_t upTimeMs) {
  // The interval runs from the last retry made here: after one at 60000 ms, the next can come at
  // 65000.
  if (_flushError.empty() || upTimeMs - _lastRetryMs < kRetryIntervalMs) return;
  _lastRetryMs = upTimeMs;
  Flush();
}

}  // namespace gh
