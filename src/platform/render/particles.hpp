// Where the particles of a layer are at a given age. Nothing is simulated, so only drawing costs time.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/render/effect_design.hpp"

namespace pellumar {

// In the space of its effect.
struct Particle {
  float share;  // of its life that has passed
  Vec3 position;
  Vec3 heading;
  float size;
  float angle;    // in radians
  float opening;  // from 0 to 1, as its layer grows
};

// Empty before that particle's birth and after its death.
std::optional<Particle> ParticleAt(const EffectLayer& layer, int index, float age, std::uint64_t seed);

}  // namespace pellumar
