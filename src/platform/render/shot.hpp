// How the world is seen and lit in one frame: what every painter needs to know.
#pragma once

#include "platform/core/math.hpp"
#include "platform/render/view.hpp"

namespace pellumar {

struct Shot {
  IVec2 screen;
  Mat4 camera;  // its columns are the camera's right, up, back and position
  Mat4 projection;
  Mat4 viewProjection;
  Vec3 toSun;
  Sky sky;
  float skyRotation;  // in degrees

  Vec3 Eye() const { return camera[3]; }
};

}  // namespace pellumar
