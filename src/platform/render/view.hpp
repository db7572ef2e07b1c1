// What the world is seen through and lit by: cameras, the light, the sky and the screen effect.
#pragma once

#include <optional>
#include <string_view>

#include "platform/render/material.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

// Of the running cameras, the one with the highest priority draws; among equals, the one added last.
class Camera : public Listed<Camera> {
 public:
  int priority = 0;
  float fieldOfView = 40;  // vertical, in degrees
  bool keepsWidth = true;  // on screens narrower than 16:9 it sees more above and below, not less sideways
  std::optional<Colour> backdrop;  // a plain colour in place of the sky's picture

  Mat4 Projection(IVec2 screen) const;

  static const Camera* Drawing();
};

// Shines along its object's -Z.
class DirectionalLight : public Listed<DirectionalLight> {};

// Glowing surfaces bloom while one of these is running.
class Bloom : public Listed<Bloom> {};

struct Png;

// The defaults serve while no sky is current.
struct Sky {
  const Png* panorama = nullptr;  // without one, the sky is the colour of its haze
  Vec3 haze{0};
  float hazeStart = 1000;
  float hazeEnd = 2000;
  Vec3 light{1};
  Vec3 shade{0.58f, 0.6f, 0.8f};
  Vec3 rim{0.7f, 0.85f, 1};
};

// A sky with its haze and light tints. It shows once it is made the current one.
class Skybox : public Component {
 public:
  // `Skybox("night")` is assets/skies/night.json.
  explicit Skybox(std::string_view name);

  Material material;
  const Sky* sky;

  void MakeCurrent();
  static Skybox* Current();

 private:
  static inline Handle<Skybox> current_;
};

}  // namespace pellumar
