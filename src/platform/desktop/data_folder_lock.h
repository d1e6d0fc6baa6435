// Keeps a second game from running on the same data folder: both would write the same save and one would lose.
// The lock is an flock on a file in the folder, so it goes away with the process however that ends.
#pragma once

#include <filesystem>

#include "platform/platform_error.h"

namespace gh {

class DataFolderLock {
 public:
  // Throws PlatformError when another game holds the folder.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int _fd = -1;
};

}  // namespace gh
