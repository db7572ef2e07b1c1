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
// user, locks as well as the player's own, and the lock file is made readable to all for that reason.
//
// The folder itself is locked first, which needs no more than that it can be read: so the lock holds where no
// lock file can be made, as in a folder that can only be read, or beside a `.lock` that is a link to nowhere,
// and still holds once such a folder takes writes again.
FolderLock::FolderLock(const std::string& folder) {
  const std::string path = folder + "/.lock";
  std::error_code ignored;  // a folder that cannot be made shows when the file cannot be opened
  std::filesystem::create_directories(folder, ignored);
  folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ >= 0 && flock(folder_, LOCK_EX | LOCK_NB) != 0) {
    inUse_ = errno == EWOULDBLOCK;
    if (inUse_) return;
    Log("{} cannot be locked to keep other games off it: {}", folder, std::strerror(errno));
  }
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  const int refused = errno;
  if (file_ < 0) file_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file_ >= 0) {
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;
    inUse_ = errno == EWOULDBLOCK;
    if (!inUse_)
      Log("{} cannot be locked to keep other games off the folder: {}", path, std::strerror(errno));
  } else if (errno == ENOENT || errno == ENOTDIR) {
    // No game can hold a file that is not there, and the folder's own lock keeps other games off.
    Log("{} cannot be made to keep other games off the folder: {}", path, std::strerror(refused));
  } else {
    unopenable_ = fmt::format("{} cannot be opened: {}", path, std::strerror(errno));
  }
}

FolderLock::~FolderLock() {
  for (const int open : {file_, folder_}) {
    if (open >= 0) close(open);
  }
}

}  // namespace pellumar
