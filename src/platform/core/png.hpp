// PNG pictures: checked when they are loaded, decoded only when something draws them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace pellumar {

// Four bytes a pixel, top row first.
struct Pixels {
  IVec2 size{0};
  std::vector<std::uint8_t> rgba;
};

struct Png {
  std::string name;
  std::string bytes;
  IVec2 size{0};

  Pixels Decode() const;
};

// Damaged bytes end the program with a line that gives the name.
Png CheckedPng(std::string name, std::string bytes);
const Png& LoadPng(std::string_view assetPath);

bool SavePng(const Pixels& pixels, const std::string& path);

}  // namespace pellumar
