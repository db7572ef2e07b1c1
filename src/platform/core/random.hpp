// Seeded random numbers that come out the same with every compiler and standard library.
#pragma once

#include <cstdint>

#include "platform/core/math.hpp"

namespace pellumar {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From `low` up to but not including `high`; `low` when the range is empty.
  int Int(int low, int high);
  float Float(float low, float high);
  Vec3 InUnitSphere();

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace pellumar
