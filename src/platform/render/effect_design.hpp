// What an effect is made of: layers of particles, each of which follows a formula of its age.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace pellumar {

struct Png;

// Values spaced evenly over a particle's life.
template <class T>
struct Curve {
  std::vector<T> keys;

  T At(float share) const {
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(keys[before], keys[std::min(before + 1, keys.size() - 1)], glm::fract(place));
  }
};

// Each `Vec2` is a range, from which every particle draws its own value.
struct EffectLayer {
  enum class Shape {
    Billboard,  // faces the eye
    Streak,     // faces the eye, stretched along its flight
    Ring,       // lies across `axis`, or faces the eye if that is zero
    Beam,       // a ribbon from its position along `axis`
    Dome,       // bulges along `axis`
  };

  Shape shape;
  Vec4 sprite;  // left, top, width and height on the sheet
  int count;
  bool loop;  // its particles are born evenly, again and again, and all live equally long
  Vec2 delay;
  Vec2 life;

  // A particle starts in a box and leaves it along `aim` plus a random direction scaled by `scatter`.
  Vec3 position;
  Vec3 box;
  Vec3 aim;
  Vec3 scatter;
  Vec2 distance;  // how far along that line it starts
  Vec2 speed;
  float drag;
  Vec3 acceleration;

  Curve<float> size;
  Vec2 scale;
  float stretch;  // a streak's length, or the width of a ring's band, as a share of its size
  Vec3 axis;
  Vec2 angle;     // in degrees
  Vec2 spin;      // in degrees a second
  float growth;   // the seconds in which the layer opens out when the effect starts
  float advance;  // towards the eye, to stand clear of a body; if negative, behind it

  // A sprite's red is its shape, which erosion eats from the outside in; its green is where the core shows.
  Curve<Vec3> colour;
  Curve<Vec3> core;
  Vec2 tinting;  // not a range: how far the effect's tint replaces the colour, and the core
  Curve<float> opacity;
  Curve<float> erosion;
  float softness;
  float cover;  // 1 hides what is behind it; 0 only adds light
};

struct EffectDesign {
  const Png* sheet = nullptr;
  std::vector<EffectLayer> layers;
  float length = 0;  // infinite if it loops
};

const EffectDesign& LoadEffectDesign(std::string_view name);

}  // namespace pellumar
