/*
 * Reads a file whole and closes it on every way out.
 */
#include "platform/core/files.hpp"

#include <cstdio>
#include <memory>

namespace pellumar {

std::optional<std::string> ReadFile(const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  char block[16384];
  while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
  // fread returns 0 both at the end and on failure, so without this a partly read file would pass
  // for a whole one.
  if (std::ferror(file.get())) return std::nullopt;
  bytes.shrink_to_fit();
  return bytes;
}

}  // namespace pellumar
