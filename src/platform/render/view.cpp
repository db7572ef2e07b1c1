/*
 * Reads skies from JSON and settles which camera and sky are in use. Camera::Drawing picks among
 * the running cameras and Projection turns the chosen one's settings into a matrix. A Skybox
 * points at a Sky obtained through LoadOnce, and stays unused until MakeCurrent stores its handle.
 */
#include "platform/render/view.hpp"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/assets.hpp"
#include "platform/core/json.hpp"
#include "platform/core/png.hpp"

namespace pellumar {
namespace {

constexpr float kWideScreen = 16.f / 9;
constexpr float kNearPlane = 0.3f;
constexpr float kFarPlane = 1200;

Sky ReadSky(const JsonValue& data) {
  const Sky sky{data.Has("texture") ? &LoadPng(data.Get<std::string>("texture")) : nullptr,
                data.Get<Vec3>("haze"),
                data.Get<float>("hazeStart"),
                data.Get<float>("hazeEnd"),
                data.Get<Vec3>("light"),
                data.Get<Vec3>("shade"),
                data.Get<Vec3>("rim")};
  if (sky.hazeEnd <= sky.hazeStart) data["hazeEnd"].Reject("must be beyond hazeStart");
  return sky;
}

}  // namespace

Mat4 Camera::Projection(IVec2 screen) const {
  const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  // On a 4:3 screen this is 1.33, which opens a vertical view of 40 degrees to about 51.8 and
  // keeps the width of 16:9. The tangent is scaled, not the angle, because size on screen follows
  // the tangent.
  const float widening = keepsWidth ? std::max(kWideScreen / aspect, 1.f) : 1;
  const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * widening;
  return glm::perspective(2 * std::atan(halfHeight), aspect, kNearPlane, kFarPlane);
}

const Camera* Camera::Drawing() {
  const Camera* best = nullptr;
  for (const Camera* camera : Running()) {
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

Skybox::Skybox(std::string_view name)
    : sky(&LoadOnce<Sky>(name,
                         [&] { return ReadSky(JsonValue::Load(fmt::format("skies/{}.json", name))); })) {
  material.name = name;
}

void Skybox::MakeCurrent() { current_ = this; }

Skybox* Skybox::Current() { return current_.Get(); }

}  // namespace pellumar
