// What a model is made of. Only the renderer looks inside.
#pragma once

#include <string>
#include <vector>

#include "platform/core/png.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/model.hpp"

namespace pellumar {

// As many as every OpenGL ES 3 device has room for among a shader's uniforms.
inline constexpr int kMostJoints = 64;

// The fixed side of a material.
struct Surface {
  enum class Blending { Opaque, Alpha, Additive };

  Material material;
  Blending blending = Blending::Opaque;
  int texture = -1;
  bool lit = true;
  bool hazy = true;
  bool doubleSided = false;
  float outline = 0;  // its width in units, at the distance of a battle camera
};

// One draw call's worth, in the space of the model.
struct Primitive {
  Mesh mesh;
  int surface = 0;
  bool skinned = false;
};

struct Joint {
  std::string name;
  Mat4 inverseBind{1};
};

struct Model {
  std::string name;
  std::vector<Png> textures;
  std::vector<Surface> surfaces;
  std::vector<Joint> joints;
  std::vector<Primitive> primitives;
};

}  // namespace pellumar
