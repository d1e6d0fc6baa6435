// Preferences kept in memory, for tests: the "disk" is a map that outlives the store, so a test can open the same
// preferences again, and writes can be refused as a full disk would.
#pragma once

#include <memory>

#include "platform/preferences.h"

namespace gh {

class MemoryPreferencesStore : public PreferencesStore {
 public:
  using Disk = std::map<std::string, PreferenceValue, std::less<>>;

  explicit MemoryPreferencesStore(std::shared_ptr<Disk> disk = std::make_shared<Disk>()) : _disk(std::move(disk)) {}

  std::map<std::string, PreferenceValue, std::less<>> LoadAll() override { return *_disk; }
  std::optional<std::string> Write(bool clearFirst, std::span<const Change> changes) override;

  void SetFull(bool full) { _full = full; }
  int Writes() const { return _writes; }
  const std::shared_ptr<Disk>& disk() const { return _disk; }

 private:
  std::shared_ptr<Disk> _disk;
  bool _full = false;
  int _writes = 0;
};

}  // namespace gh
