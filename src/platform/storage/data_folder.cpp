/*
 * Keeps a file as a current copy and a `.previous` one. `Write` fills a `.new` file, then renames
 * the current copy to `.previous` and the new one into place. `Read` tries the current copy first
 * and then the previous one, so a write broken off midway still leaves the earlier bytes to find.
 */
#include "platform/storage/data_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/files.hpp"
#include "platform/core/log.hpp"

namespace pellumar {
namespace {

constexpr const char* kPrevious = ".previous";

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool WriteAll(int file, std::string_view bytes) {
  // `write` may take only a part: if it takes 4 of 10 bytes, the next round offers the other 6. A
  // call broken off by a signal is tried again.
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

void SetAside(const std::string& path) {
  std::string aside = path + ".unreadable";
  // A second unreadable `save` becomes `save.unreadable-2`, so the earlier one is kept.
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", path, number);
  Log("{} is unreadable{}", path, Rename(path, aside) ? " and was set aside as " + aside : "");
}

}  // namespace

std::string DataFolder::DefaultPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return fmt::format("{}/pellumar", data);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/pellumar", home ? home : ".");
}

std::optional<std::string> DataFolder::Read(std::string_view name, const Check& isReadable) {
  for (const char* suffix : {"", kPrevious}) {
    const std::string path = fmt::format("{}/{}{}", path_, name, suffix);
    if (!Exists(path)) continue;
    std::optional<std::string> bytes = ReadFile(path);
    if (bytes && (!isReadable || isReadable(*bytes))) return bytes;
    // Moving the bad copy away also keeps the next `Write` from renaming it over a good
    // `.previous`.
    SetAside(path);
  }
  return std::nullopt;
}

bool DataFolder::WriteThrough(const std::string& path, std::string_view bytes) const {
  const int file = Allows(Step::Create) ? open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600) : -1;
  if (file < 0) return false;
  const bool written = Allows(Step::Write) && WriteAll(file, bytes) && Allows(Step::Sync) && fsync(file) == 0;
  // `close` stands first so that the descriptor is released even when writing failed.
  return close(file) == 0 && written && Allows(Step::Close);
}

// Between the two renames only the previous copy exists, which is the one that `Read` then finds.
bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  const std::string path = fmt::format("{}/{}", path_, name);
  const std::string fresh = path + ".new";
  std::error_code ignored;  // a folder that cannot be made shows when the file cannot be created
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

  // The order matters: the new bytes are written and synced before the current copy is touched,
  // and a failure stops the chain where it happens. A first write has no current copy to keep.
  if (WriteThrough(fresh, bytes) && Allows(Step::KeepPrevious) &&
      (!Exists(path) || Rename(path, path + kPrevious)) && Allows(Step::Replace) && Rename(fresh, path)) {
    failing_ = false;
    if (onWritten) onWritten();
    return true;
  }
  Log("{} could not be written: {}", path, std::strerror(errno));
  unlink(fresh.c_str());
  failing_ = true;
  return false;
}

}  // namespace pellumar
