// The shaders that draw models: one program for each combination of features that is in use.
#pragma once

#include <map>
#include <span>

#include "platform/render/gl.hpp"
#include "platform/render/shot.hpp"

namespace pellumar {

// Without `kInk` or `kShadow` a program draws the surface itself.
enum ShaderFeature : unsigned {
  kSkinned = 1 << 0,
  kLit = 1 << 1,
  kTextured = 1 << 2,
  kHazy = 1 << 3,
  kBlended = 1 << 4,
  kAdditive = 1 << 5,
  kInk = 1 << 6,
  kShadow = 1 << 7,
};

// What differs from one draw call to the next.
struct DrawUniforms {
  Mat4 world;
  Colour colour;
  Colour emission;
  Vec2 textureOffset;
  float outline;
  std::span<const glm::mat3x4> skinRows;  // the top three rows of each joint's matrix
};

class ModelShaders {
 public:
  void SetShot(const Shot& shot);
  void Use(unsigned features, const DrawUniforms& uniforms);

 private:
  struct Program {
    explicit Program(unsigned features);

    GlProgram gl;
    GLint world, colour, emission, textureOffset, outline, skinRows;
  };

  GlBuffer shotBlock_;
  std::map<unsigned, Program> programs_;
};

}  // namespace pellumar
