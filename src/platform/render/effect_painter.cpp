/*
 * Gathers the running effects into one mesh, rebuilt for each frame, and blends it over the scene
 * in a single draw. Blending depends on order, so whole effects are sorted by distance, while
 * particles within one keep the order of their layers. A single texture serves them all, which
 * works because ReadDesign gives each design the same sheet.
 */
#include "platform/render/effect_painter.hpp"

#include <algorithm>

#include "platform/render/effect.hpp"
#include "platform/render/effect_design.hpp"

namespace pellumar {
namespace {

// The flat values are equal at all vertices of a particle, so they need no interpolation.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexSpot;
layout(location = 2) in vec4 vertexColour;
layout(location = 3) in vec4 vertexCore;
uniform mat4 viewProjection;
out vec2 texel;
flat out vec2 edge;
flat out vec4 colour;
flat out vec4 core;

void main() {
  texel = vertexSpot.xy;
  edge = vertexSpot.zw;
  colour = vertexColour;
  core = vertexCore;
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Sprites are fields that are cut at a level, so their edges stay crisp at any size.
constexpr const char* kFragmentSource = R"(
uniform sampler2D sheet;
in vec2 texel;
flat in vec2 edge;
flat in vec4 colour;
flat in vec4 core;
out vec4 result;

void main() {
  vec2 field = texture(sheet, texel).rg;
  vec2 level = vec2(0.06 * (1.0 - edge.y) + edge.x, 0.5 + 0.5 * (edge.x - edge.y));
  vec2 inside = clamp((field - level) / max(fwidth(field), edge.y + 0.004), 0.0, 1.0);
  result = vec4(mix(colour.rgb, core.rgb, inside.y), core.a) * (inside.x * colour.a);
}
)";

}  // namespace

EffectPainter::EffectPainter(TextureCache& textures)
    : textures_(textures), program_(kVertexSource, kFragmentSource) {
  buffers_.Fill(mesh_.vertices, mesh_.indices, GL_STREAM_DRAW);
  // Locations and component counts must match the inputs of the vertex shader.
  SetAttribute<EffectVertex>(0, 3, GL_FLOAT, false, offsetof(EffectVertex, position));
  SetAttribute<EffectVertex>(1, 4, GL_FLOAT, false, offsetof(EffectVertex, spot));
  SetAttribute<EffectVertex>(2, 4, GL_FLOAT, false, offsetof(EffectVertex, colour));
  SetAttribute<EffectVertex>(3, 4, GL_FLOAT, false, offsetof(EffectVertex, core));
}

void EffectPainter::Draw(const Shot& shot, DrawStats& stats) {
  const std::vector<Effect*>& effects = Effect::Running();
  order_.clear();
  for (const Effect* effect : effects) {
    // Negated so that an ascending sort puts the farthest first: distances 3 and 8 sort as -8, -3.
    // The size before the insertion is the effect's index, which also settles ties the same way
    // each time.
    order_.emplace_back(-glm::distance(effect->Owner().WorldPosition(), shot.Eye()), order_.size());
  }
  std::sort(order_.begin(), order_.end());
  mesh_.vertices.clear();
  mesh_.indices.clear();
  for (const auto& entry : order_) AppendEffect(*effects[entry.second], shot.camera, mesh_);
  // Past this line there is at least one effect, which `front` below relies on.
  if (mesh_.indices.empty()) return;

  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &shot.viewProjection[0].x);
  textures_.Bind(*effects.front()->Design().sheet, Sampling::Flat);
  glDisable(GL_CULL_FACE);
  // Particles must not hide those drawn after them. Film::Begin turns depth writing on again.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The shader has already multiplied the colour by the opacity, but its alpha by the cover as
  // well. Cover 0 thus leaves the background whole and only adds light.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  buffers_.Fill(mesh_.vertices, mesh_.indices, GL_STREAM_DRAW);
  buffers_.Draw(stats);
}

}  // namespace pellumar
