#include "platform/render/sky_painter.hpp"

namespace pellumar {
namespace {

// Angles are worked out only at the corners of a grid over the screen. They are measured from the camera's
// own heading, which keeps the panorama's seam behind it.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 position;
uniform mat3 rays;
uniform float turns;
out vec2 texel;

void main() {
  const float kTurn = 6.2831853;
  vec3 ray = normalize(rays * vec3(position, 1.0));
  vec2 right = normalize(rays[0].xz);
  vec2 ahead = vec2(right.y, -right.x);
  float heading = atan(right.y, right.x) + atan(dot(ray.xz, right), dot(ray.xz, ahead));
  texel = vec2(0.5 + heading / kTurn + turns, 2.0 * acos(ray.y) / kTurn);
  gl_Position = vec4(position, 1.0, 1.0);
}
)";

constexpr const char* kFragmentSource = R"(
uniform sampler2D panorama;
in vec2 texel;
out vec4 result;

void main() { result = vec4(texture(panorama, texel).rgb, 0.0); }
)";

Mesh ScreenGrid() {
  Mesh grid;
  AppendGrid(grid, {12, 8}, [](Vec2 at) { return Vertex{{at * 2.f - 1.f, 0}}; });
  return grid;
}

}  // namespace

SkyPainter::SkyPainter(TextureCache& textures)
    : textures_(textures), program_(kVertexSource, kFragmentSource), grid_(UploadMesh(ScreenGrid())) {}

void SkyPainter::Draw(const Shot& shot, DrawStats& stats) {
  if (!shot.sky.panorama) return;
  const glm::mat3 rays{shot.camera[0] / shot.projection[0][0], shot.camera[1] / shot.projection[1][1],
                       -shot.camera[2]};
  program_.Use();
  glUniformMatrix3fv(rays_, 1, GL_FALSE, &rays[0].x);
  glUniform1f(turns_, glm::fract(shot.skyRotation / 360));
  textures_.Bind(*shot.sky.panorama, Sampling::Flat);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  grid_.Draw(stats);
}

}  // namespace pellumar
