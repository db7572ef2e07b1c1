/*
 * Builds a scene to be looked at from a JSON description, in which nearly everything has a
 * default. Models come before effects and the camera, because either can be mounted on a node of
 * an animated model. `AddPlaced` does the placing for all three.
 */
#include "devtools/preview/picture_scene.hpp"

#include "platform/render/effect.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace pellumar {
namespace {

constexpr Vec3 kEye{0, 2.6f, 10};
constexpr Vec3 kTarget{0, 2.1f, 0};
constexpr Colour kChestLight{0.2f, 0.75f, 1, 1};

std::vector<JsonValue> ListOf(const JsonValue& description, std::string_view key) {
  // A missing list counts as an empty one.
  return description.Has(key) ? description[key].Items() : std::vector<JsonValue>{};
}

}  // namespace

PictureScene::PictureScene(const JsonValue& description) {
  Object& root = scene_.Root();
  root.Show();
  if (description.Has("sky")) {
    Skybox& skybox = root.Add<Skybox>(description.Get<std::string>("sky"));
    skybox.material.SetFloat(kRotationProperty, description.Get("skyRotation", 0.f));
    skybox.MakeCurrent();
  }
  if (description.Get("bloom", true)) root.Add<Bloom>();
  if (description.Has("sun")) {
    Object& sun = root.AddChild("Sun");
    // `sun` is the place that the light shines from, towards the origin; only its direction is
    // used.
    sun.local.rotation = LookRotation(description.Get<Vec3>("sun"), Vec3(0));
    sun.Add<DirectionalLight>();
  }
  for (const JsonValue& model : ListOf(description, "models")) AddModel(model);
  for (const JsonValue& effect : ListOf(description, "effects")) AddEffect(effect);
  AddCamera(description.Has("camera") ? description["camera"] : JsonValue::Parse("{}", ""));
  // Last, so that the clips' poses are applied with every mount already in place.
  Animator::PoseAll();
}

void PictureScene::AddModel(const JsonValue& data) {
  Object& object = AddPlaced(data);
  // Listed only after it was placed, so a model can be mounted on an earlier one but not on
  // itself. The index is what `model` refers to.
  models_.push_back(&object);
  MeshRenderer& renderer = object.Add<MeshRenderer>(LoadModel(data.Get<std::string>("path")));
  Material* chest = renderer.FindMaterial("Chest Material");
  if (chest) {
    chest->colour = data.Get("chest", kChestLight);
    // The emission takes the same colour, so the chest glows in it.
    chest->SetColour(kEmissionProperty, chest->colour);
  }
  // Unless told otherwise, only models with a chest material cast a shadow.
  renderer.castsShadow = data.Get("shadow", chest != nullptr);
  if (data.Has("clip")) renderer.Follow(AddAnimator(object, data));
}

Animator& PictureScene::AddAnimator(Object& object, const JsonValue& data) {
  const ClipLibrary& library = LoadClips("fighters/motion.glb");
  const Clip* clip = library.FindClip(data.Get<std::string>("clip"));
  if (!clip) data["clip"].Reject("is not a clip of fighters/motion.glb");
  // A machine with a single state, named after the clip so that `PlayFrom` finds it by that name.
  machines_.push_back({.library = &library, .states = {{.name = clip->name, .clip = clip}}});
  Animator& animator = object.Add<Animator>(machines_.back());
  // `time` is in seconds and the start a fraction of the clip: 0.5 in a clip of 2 seconds gives
  // 0.25. A clip of no length starts at 0 and avoids dividing by zero.
  animator.PlayFrom(clip->name, clip->length > 0 ? data.Get("time", 0.f) / clip->length : 0);
  return animator;
}

void PictureScene::AddCamera(const JsonValue& data) {
  Object& object = AddPlaced(data);
  if (!data.Has("node")) {
    const Vec3 eye = data.Get("eye", kEye);
    // Replaces what `AddPlaced` set, so `position` and `turn` count only for a camera on a node.
    object.local = {eye, LookRotation(eye, data.Get("target", kTarget))};
  }
  camera_ = &object.Add<Camera>();
  camera_->fieldOfView = data.Get("fov", camera_->fieldOfView);
  camera_->keepsWidth = false;
}

void PictureScene::AddEffect(const JsonValue& data) {
  Effect& effect = AddPlaced(data).Add<Effect>(data.Get<std::string>("name"));
  effect.age = data.Get("age", 0.f);
  effect.tint = data.Get("tint", kWhite);
}

Object& PictureScene::AddPlaced(const JsonValue& data) {
  Object* parent = &scene_.Root();
  if (data.Has("node")) {
    const auto model = static_cast<std::size_t>(data.Get("model", 0));
    // A negative index turns into a huge one in the cast and fails this test like any other that
    // is out of range.
    Animator* animator = model < models_.size() ? models_[model]->Find<Animator>() : nullptr;
    if (!animator) data["node"].Reject("needs a model with a clip");
    // The mount follows the node, while the subject below it keeps its own offset, turn and scale.
    parent = &animator->Owner().AddChild("Mount");
    animator->Attach(data.Get<std::string>("node"), *parent);
  }
  Object& object = parent->AddChild("Subject");
  object.local = {data.Get("position", Vec3(0)), Turn(data.Get("turn", 0.f)), Vec3(data.Get("scale", 1.f))};
  return object;
}

}  // namespace pellumar
