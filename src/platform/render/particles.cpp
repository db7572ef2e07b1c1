/*
 * Works out a particle directly from its age, with no state kept between calls. The same layer,
 * index, age and seed give the same result, because the random draws are seeded afresh each time
 * and made in a fixed order. Adding or moving a draw changes those after it.
 */
#include "platform/render/particles.hpp"

#include <cmath>

#include "platform/core/random.hpp"

namespace pellumar {

std::optional<Particle> ParticleAt(const EffectLayer& layer, int index, float age, std::uint64_t seed) {
  float time = age;
  float life = layer.life.y;
  int generation = 0;
  if (layer.loop) {
    // Births are spread evenly over one life: with a count of 4 and a life of 2, they are 0.5
    // apart.
    time -= layer.delay.x + life * static_cast<float>(index) / static_cast<float>(layer.count);
    if (time < 0) return std::nullopt;
    generation = static_cast<int>(time / life);
    time = std::fmod(time, life);
  }

  // The index has the lowest 8 bits to itself, so indices below 256 do not run into the next
  // generation.
  Random random((seed << 32) + (static_cast<std::uint64_t>(generation) << 8) + index);
  const auto draw = [&](Vec2 range) { return random.Float(range.x, range.y); };
  if (!layer.loop) {
    time -= draw(layer.delay);
    life = draw(layer.life);
    if (time < 0 || time >= life) return std::nullopt;
  }

  const auto unit = [](Vec3 vector) { return vector / (glm::length(vector) + 1e-6f); };
  const Vec3 start = layer.position + layer.box * Vec3{draw({-1, 1}), draw({-1, 1}), draw({-1, 1})};
  const Vec3 direction = unit(layer.aim + layer.scatter * unit(random.InUnitSphere()));
  const float speed = draw(layer.speed);
  const float slowing = std::exp(-layer.drag * time);
  // Drag makes the speed decay exponentially, and this is its integral: speed 4, drag 2 and time 1
  // give about 1.73 instead of 4. Without drag the formula would divide by 0.
  const float flown = draw(layer.distance) + speed * (layer.drag > 0 ? (1 - slowing) / layer.drag : time);
  const float share = time / life;
  const float closed = layer.growth > 0 ? std::max(1 - age / layer.growth, 0.f) : 0;
  return Particle{share,
                  start + direction * flown + layer.acceleration * (time * time / 2),
                  unit(direction * (speed * slowing + 1e-3f) + layer.acceleration * time),
                  layer.size.At(share) * draw(layer.scale),
                  glm::radians(draw(layer.angle) + draw(layer.spin) * time),
                  1 - closed * closed};
}

}  // namespace pellumar
