// Turns a shape into distances from its edge, from which it can be drawn crisp and outlined at any size.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.hpp"

namespace pellumar {

// For each pixel of an antialiased shape, how many pixels it lies inside the edge; negative outside.
std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, IVec2 size);

}  // namespace pellumar
