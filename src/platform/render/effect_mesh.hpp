// Turns the particles of effects into triangles, all of which are drawn in one call.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"

namespace pellumar {

class Effect;

struct EffectVertex {
  Vec3 position;
  Vec4 spot;    // the place on the sheet, the erosion and the softness
  Vec4 colour;  // with the opacity
  Vec4 core;    // with the cover
};

struct EffectMesh {
  std::vector<EffectVertex> vertices;
  std::vector<std::uint16_t> indices;
};

// `camera` is the world matrix of the camera that will see it.
void AppendEffect(const Effect& effect, const Mat4& camera, EffectMesh& mesh);

}  // namespace pellumar
