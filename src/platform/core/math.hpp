// The vector types of the game. The world is right-handed with Y up; cameras look along their own -Z.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace pellumar {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue and alpha, in display space.
using Colour = glm::vec4;

constexpr Colour Rgb(std::uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 0xff) / 255.f, (hex >> 8 & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
}

inline constexpr Colour kWhite = Rgb(0xffffff);
inline constexpr Colour kBlack = Rgb(0x000000);
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

inline Quat Turn(float degrees, Vec3 axis = kUp) { return glm::angleAxis(glm::radians(degrees), axis); }

// The rotation of a camera or light at `eye` that looks at `target`.
inline Quat LookRotation(Vec3 eye, Vec3 target) { return glm::quatLookAt(glm::normalize(target - eye), kUp); }

// Where something stands within its parent.
struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};

  Mat4 Matrix() const;
};

Pose Blend(const Pose& from, const Pose& to, float share);

}  // namespace pellumar
