/*
 * Draws every kind of number from one 64-bit state, so the order of calls decides the results.
 */
#include "platform/core/random.hpp"

namespace pellumar {

// SplitMix64.
std::uint64_t Random::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Int(int low, int high) {
  if (high <= low) return low;
  // In 64 bits even the span of the widest int range does not overflow.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float low, float high) {
  return low + (high - low) * static_cast<float>(Next() >> 40) / (1 << 24);
}

Vec3 Random::InUnitSphere() {
  while (true) {
    // Braces draw x, y and z in that order; parentheses would leave the order to the compiler.
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace pellumar
