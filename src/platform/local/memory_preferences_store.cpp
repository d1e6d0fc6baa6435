/*
 * Applies a batch of changes to the shared map, emptying it first when asked; a refused batch
 * changes neither the map nor the write count.
 */
#include "platform/local/memory_preferences_store.h"

namespace gh {

std::optional<std::string> MemoryPreferencesStore::Write(bool clearFirst, std::span<const Change> changes) {
  if (_full) return std::string("No space left on device");
  ++_writes;
  if (clearFirst) _disk->clear();
  for (const Change& change : changes) {
    if (change.value) {
      (*_disk)[change.key] = *change.value;
    } else {
      _disk->erase(change.key);
    }
  }
  return std::nullopt;
}

}  // namespace gh
