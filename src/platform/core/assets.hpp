// Reading the files that ship with the game. Paths are relative to assets/.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pellumar {

// The bytes of an asset. A missing one ends the program with a line that names it.
std::string ReadAsset(std::string_view path);

// The bytes of the interface font, which the build copies from the system's package.
std::string ReadFontFile();

// Assets never change, so each is loaded once and kept for the life of the process.
template <class Asset, class Load>
const Asset& LoadOnce(std::string_view key, Load load) {
  static std::map<std::string, Asset, std::less<>> loaded;
  auto found = loaded.find(key);
  if (found == loaded.end()) found = loaded.emplace(key, load()).first;
  return found->second;
}

}  // namespace pellumar
