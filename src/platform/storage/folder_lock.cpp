#include "platform/storage/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/log.hpp"

namespace pellumar {

// An `flock` belongs to the open file, not to the process as an `fcntl` lock does, so a second taker in the
// same process is refused too, and closing some other descriptor of the file does not let it go. It asks for
// no write access either: a lock file that this user may only read, such as one left by a start as another
// user, locks as well as the player's own.
FolderLock::FolderLock(const std::string& folder) {
  const std::string path = folder + "/.lock";
  std::error_code ignored;  // a folder that cannot be made shows when the file cannot be opened
  std::filesystem::create_directories(folder, ignored);
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  const int refused = errno;
  if (file_ < 0) file_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file_ >= 0) {
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    inUse_ = errno == EWOULDBLOCK;
    if (!inUse_)
      Log("{} cannot be locked to keep other games off the folder: {}", path, std::strerror(errno));
  } else if (errno == ENOENT || errno == ENOTDIR) {
    // Where no file can be made, none of the game's can be either, so two games lose nothing of each other's.
    Log("{} cannot be made to keep other games off the folder: {}", path, std::strerror(refused));
  } else {
    unopenable_ = fmt::format("{} cannot be opened: {}", path, std::strerror(errno));
  }
}

FolderLock::~FolderLock() {
  if (file_ >= 0) close(file_);
}

}  // namespace pellumar
