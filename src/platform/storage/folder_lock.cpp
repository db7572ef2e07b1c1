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
// same process is refused too, and closing some other descriptor of the file does not let it go.
FolderLock::FolderLock(const std::string& folder) {
  const std::string path = folder + "/.lock";
  std::error_code ignored;  // a folder that cannot be made shows when the file cannot be opened
  std::filesystem::create_directories(folder, ignored);
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file_ < 0) {
    Log("{} cannot be opened to keep other games off the folder: {}", path, std::strerror(errno));
  } else if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
    inUse_ = errno == EWOULDBLOCK;
    if (!inUse_)
      Log("{} cannot be locked to keep other games off the folder: {}", path, std::strerror(errno));
  }
}

FolderLock::~FolderLock() {
  if (file_ >= 0) close(file_);
}

}  // namespace pellumar
