/*
 * Holds the folder for exactly as long as the object lives: the constructor opens and locks the
 * file, and the destructor closes the descriptor, which drops the lock.
 */
#include "platform/desktop/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gh {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::filesystem::path path = folder / "glimmerhoard.lock";
  _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (_fd < 0) {
    throw PlatformError("Cannot use the data folder " + folder.string() + ": " + std::strerror(errno));
  }
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for its holder.
  if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may change errno.
    int error = errno;
    ::close(_fd);
    _fd = -1;
    if (error == EWOULDBLOCK) {
      throw PlatformError("Glimmerhoard is already running with the data folder " + folder.string() +
                          ". Close the other game first, or start this one with --data and another folder.");
    }
    throw PlatformError("Cannot lock the data folder " + folder.string() + ": " + std::strerror(error));
  }
}

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace gh
