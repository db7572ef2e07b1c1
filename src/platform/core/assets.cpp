#include "platform/core/assets.hpp"

#include <filesystem>

#include "platform/core/files.hpp"
#include "platform/core/log.hpp"

namespace pellumar {
namespace {

// The game's files lie beside the executable, or in the root where there is none, as in a browser.
const std::string& ProgramFolder() {
  static const std::string folder = [] {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
  }();
  return folder;
}

std::string ReadShipped(const std::string& path) {
  std::optional<std::string> bytes = ReadFile(ProgramFolder() + "/" + path);
  if (!bytes) Fatal("{} is missing or cannot be read", path);
  return std::move(*bytes);
}

}  // namespace

std::string ReadAsset(std::string_view path) { return ReadShipped(fmt::format("assets/{}", path)); }

std::string ReadFontFile() { return ReadShipped("fonts/Play-Bold.ttf"); }

}  // namespace pellumar
