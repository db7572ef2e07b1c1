/*
 * Draws a whole frame of the world into a film and then develops it. Draw picks the camera,
 * freezes its view, the light and the sky into a Shot, and passes that to the painters in a fixed
 * order. Opaque models come before the sky, blended ones and effects after it.
 */
#include "platform/render/world_renderer.hpp"

#include "platform/render/effect_painter.hpp"
#include "platform/render/film.hpp"
#include "platform/render/model_painter.hpp"
#include "platform/render/sky_painter.hpp"

namespace pellumar {
namespace {

Vec3 DirectionToSun() {
  const std::vector<DirectionalLight*>& lights = DirectionalLight::Running();
  if (lights.empty()) return glm::normalize(Vec3(0.4f, 0.8f, 0.5f));
  // The light shines along -Z, so +Z points back to its source.
  return lights.back()->Owner().WorldRotation() * Vec3(0, 0, 1);
}

Shot ShotFrom(const Camera& camera, IVec2 screen) {
  const Skybox* skybox = Skybox::Current();
  // Built without the object's scale, which would otherwise stretch the view and the camera's
  // axes.
  const Mat4 placement = Pose{camera.Owner().WorldPosition(), camera.Owner().WorldRotation()}.Matrix();
  const Mat4 projection = camera.Projection(screen);
  return {screen,
          placement,
          projection,
          projection * glm::inverse(placement),
          DirectionToSun(),
          skybox ? *skybox->sky : Sky{},
          skybox ? skybox->material.GetFloat(kRotationProperty) : 0};
}

void DisableCapabilities() {
  for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST}) {
    glDisable(capability);
  }
}

}  // namespace

struct WorldRenderer::Painters {
  // Declared first because the painters below keep references to it: it is made before them and
  // destroyed after them.
  TextureCache textures;
  ModelPainter models{textures};
  SkyPainter sky{textures};
  EffectPainter effects{textures};
  Film film;
};

WorldRenderer::WorldRenderer() : painters_(std::make_unique<Painters>()) {}

WorldRenderer::~WorldRenderer() = default;

void WorldRenderer::Draw(IVec2 screen, DrawStats& stats) {
  using Pass = ModelPainter::Pass;

  DisableCapabilities();
  const Camera* camera = Camera::Drawing();
  // A height of 0 would also divide by 0 in the projection's aspect.
  if (!camera || screen.x <= 0 || screen.y <= 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }

  auto& [textures, models, sky, effects, film] = *painters_;
  const Shot shot = ShotFrom(*camera, screen);
  film.Begin(screen, camera->backdrop ? Vec3(*camera->backdrop) : shot.sky.haze);
  glEnable(GL_DEPTH_TEST);
  // The sky is drawn at a depth of exactly 1, which GL_LESS would reject against a buffer cleared
  // to 1.
  glDepthFunc(GL_LEQUAL);

  models.Gather(shot);
  for (const Pass pass : {Pass::Solid, Pass::Ink, Pass::Shadow, Pass::Backdrop}) models.Draw(pass, stats);
  if (!camera->backdrop) sky.Draw(shot, stats);
  // Blended surfaces write no depth, so a sky drawn after them would paint over them.
  models.Draw(Pass::Blended, stats);
  effects.Draw(shot, stats);

  DisableCapabilities();
  film.Develop(!Bloom::Running().empty(), stats);
}

}  // namespace pellumar
