/*
 * Turns the particles of an effect into textured grids in world space. AppendEffect asks
 * ParticleAt for the state of each particle at the effect's age and hands it to a short-lived
 * ParticleBuilder, whose constructor settles place, size and colours before Build chooses the
 * shape. Each shape describes its points as offsets from the particle's centre, and AddGrid turns
 * these into vertices on the sheet. The mesh only grows here, so the caller has to empty it
 * between frames.
 */
#include "platform/render/effect_mesh.hpp"

#include <cmath>

#include "platform/render/effect.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/particles.hpp"

namespace pellumar {
namespace {

constexpr float kFullTurn = 6.2831853f;
// The indices have 16 bits and could not address more.
constexpr std::size_t kMostVertices = 0xffff;

// Two directions at right angles, which span a plane.
struct Plane {
  Vec3 right, up;

  Vec3 Towards(float angle) const { return right * std::cos(angle) + up * std::sin(angle); }
};

// A vector too short to have a reliable direction gives the fallback, which also avoids dividing
// by zero.
Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
  const float length = glm::length(vector);
  return length > 1e-4f ? vector / length : fallback;
}

// An axis parallel to kUp leaves no cross product, so the x axis takes its place. The axis may
// have any length, as both results are made unit vectors.
Plane PlaneAcross(Vec3 axis) {
  const Vec3 right = UnitOr(glm::cross(kUp, axis), {1, 0, 0});
  return {right, UnitOr(glm::cross(axis, right), kUp)};
}

// Builds one particle, in world space.
class ParticleBuilder {
 public:
  // Points are transformed with a last component of 1 and directions with 0, so that the object's
  // position moves only the points. The size is scaled by the object's x axis alone, and halved:
  // size 2, opening 0.5 and scale 3 give a radius of 1.5.
  ParticleBuilder(const EffectLayer& layer, const Particle& particle, Vec3 tint, const Mat4& world,
                  const Mat4& camera, EffectMesh& mesh)
      : layer_(layer),
        mesh_(mesh),
        eye_(camera[3]),
        screen_{camera[0], camera[1]},
        centre_(world * Vec4(particle.position, 1)),
        heading_(world * Vec4(particle.heading, 0)),
        axis_(world * Vec4(layer.axis * particle.opening, 0)),
        radius_(glm::length(world[0]) * particle.size * particle.opening / 2),
        angle_(particle.angle),
        erosion_(layer.erosion.At(particle.share)),
        colour_(glm::mix(layer.colour.At(particle.share), tint, layer.tinting.x),
                layer.opacity.At(particle.share)),
        core_(glm::mix(layer.core.At(particle.share), tint, layer.tinting.y), layer.cover) {
    // Sliding along the line of sight changes what hides the particle, but not how it looks.
    const float range = glm::distance(centre_, eye_) + 1e-4f;
    // The share of the distance from the eye at which vertices are placed. An advance of 1 at
    // range 5 gives 0.8, so the particle comes a fifth closer and shrinks by as much. The lower
    // bound keeps a large advance from carrying it to the eye or beyond; a negative advance gives
    // more than 1.
    nearness_ = std::max(1 - layer.advance * glm::length(world[0]) / range, 0.35f);
    // What drifts right up to the lens would fill the screen.
    if (layer.shape != EffectLayer::Shape::Beam) colour_.a *= glm::smoothstep(0.6f, 1.8f, range);
  }

  void Build() {
    // Spares the mesh what would be invisible, including what the constructor has faded out near
    // the lens.
    if (colour_.a <= 0) return;
    switch (layer_.shape) {
      case EffectLayer::Shape::Billboard:
        return AddQuad(screen_.Towards(angle_) * radius_, screen_.Towards(angle_ + kFullTurn / 4) * radius_);
      case EffectLayer::Shape::Streak:
        return AddStreak();
      case EffectLayer::Shape::Ring:
        return AddRing();
      case EffectLayer::Shape::Beam:
        return AddBeam();
      case EffectLayer::Shape::Dome:
        return AddDome();
    }
  }

 private:
  struct Point {
    Vec3 offset;
    Vec2 uv;
  };

  template <class PointAt>
  void AddGrid(IVec2 cells, PointAt pointAt) {
    // A particle that does not fit is left out whole; a later one with a smaller grid may still be
    // added.
    if (mesh_.vertices.size() + (cells.x + 1) * (cells.y + 1) > kMostVertices) return;
    AppendGrid(mesh_, cells, [&](Vec2 at) {
      const Point point = pointAt(at);
      const Vec2 uv = Vec2(layer_.sprite) + point.uv * Vec2(layer_.sprite.z, layer_.sprite.w);
      const Vec3 position = glm::mix(eye_, centre_ + point.offset, nearness_);
      return EffectVertex{position, {uv, erosion_, layer_.softness}, colour_, core_};
    });
  }

  void AddQuad(Vec3 right, Vec3 up) {
    AddGrid({1, 1}, [&](Vec2 at) { return Point{right * (2 * at.x - 1) + up * (1 - 2 * at.y), at}; });
  }

  // The direction across both the ribbon and the line of sight, which turns its flat side to the
  // eye. Seen exactly end on there is none, and the screen's right is used.
  Vec3 SidewaysOf(Vec3 direction, Vec3 point) const {
    return UnitOr(glm::cross(direction, eye_ - point), screen_.right);
  }

  // The top of the sprite leads.
  void AddStreak() {
    const Vec3 ahead = UnitOr(heading_, kUp);
    AddQuad(SidewaysOf(ahead, centre_) * radius_, ahead * (radius_ * layer_.stretch));
  }

  // The sprite runs round it, with its top outwards.
  void AddRing() {
    // The design's own axis is tested, because `axis_` also shrinks with the opening and could be
    // zero for a ring that has one.
    const Plane plane = layer_.axis == Vec3(0) ? screen_ : PlaneAcross(axis_);
    AddGrid({40, 1}, [&](Vec2 at) {
      // From the outer rim inwards: radius 2 and stretch 0.25 give a band from 2 to 1.5, while a
      // stretch of 1 fills the disc.
      return Point{plane.Towards(angle_ + at.x * kFullTurn) * (radius_ * (1 - at.y * layer_.stretch)), at};
    });
  }

  // It swells from its root, and ripples run along it as the particle spins.
  void AddBeam() {
    AddGrid({32, 1}, [&](Vec2 at) {
      const Vec3 along = axis_ * at.x;
      const float swell = 0.45f + 0.55f * glm::smoothstep(0.f, 0.2f, at.x);
      const float ripple = 1 + 0.07f * std::sin(at.x * 4 * kFullTurn - angle_);
      // Sideways is found anew at each point, since the line of sight turns along a long beam.
      return Point{along + SidewaysOf(axis_, centre_ + along) * (radius_ * swell * ripple * (2 * at.y - 1)),
                   at};
    });
  }

  // Its rim lies round the particle, and the middle of the sprite is at its top.
  void AddDome() {
    // The length of the axis is the dome's height and the radius its width. At the top `down` is
    // 0, which leaves just the axis; at the rim it is a quarter turn, which leaves just the
    // circle.
    const Plane plane = PlaneAcross(axis_);
    // Half a unit each way, so that adding 0.5 puts the rim on a circle that touches the sprite's
    // sides.
    const Plane sprite{{0.5f, 0, 0}, {0, 0.5f, 0}};
    AddGrid({24, 6}, [&](Vec2 at) {
      const float around = at.x * kFullTurn;
      const float down = at.y * kFullTurn / 4;
      return Point{plane.Towards(around + angle_) * (radius_ * std::sin(down)) + axis_ * std::cos(down),
                   Vec2(sprite.Towards(around)) * at.y + 0.5f};
    });
  }

  const EffectLayer& layer_;
  EffectMesh& mesh_;
  const Vec3 eye_;
  const Plane screen_;
  const Vec3 centre_;
  const Vec3 heading_;
  const Vec3 axis_;
  const float radius_;
  const float angle_;
  const float erosion_;
  Vec4 colour_;
  const Vec4 core_;
  float nearness_;
};

}  // namespace

void AppendEffect(const Effect& effect, const Mat4& camera, EffectMesh& mesh) {
  const Mat4 world = effect.Owner().WorldMatrix();
  const Vec3 tint = effect.CurrentTint();
  // The shift leaves room for 32 layers before the seeds of the next frame begin: frame 10 gives
  // 321 and up, frame 11 gives 353 and up.
  std::uint64_t seed = effect.Seed() << 5;
  for (const EffectLayer& layer : effect.Design().layers) {
    ++seed;
    for (int index = 0; index < layer.count; ++index) {
      const std::optional<Particle> particle = ParticleAt(layer, index, effect.age, seed);
      if (particle) ParticleBuilder(layer, *particle, tint, world, camera, mesh).Build();
    }
  }
}

}  // namespace pellumar
