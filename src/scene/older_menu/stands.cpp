// The older menu's 3D scene: one stand for the hero, two beside it for partners, and two for a versus pair.
#include "platform/render/effect.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/view.hpp"
#include "scene/battle/props.hpp"
#include "scene/older_menu/pages.hpp"
#include "scene/older_menu/widgets.hpp"

namespace pellumar {
namespace {

constexpr Vec3 kEye{0, 2.6f, 11};

// Returns the place on top of it.
Object& AddStand(Object& parent, Vec3 position, float turn, float size) {
  Object& stand = parent.AddChild("Stand");
  stand.local.position = position;
  Object& platform = stand.AddChild("Platform");
  platform.local.scale = Vec3(size);
  platform.Add<MeshRenderer>(LoadModel("stages/platform.glb"));
  Object& place = stand.AddChild("Place");
  place.local.rotation = Turn(turn);
  return place;
}

Object* AddBurstOn(Object& place, const char* effect, const char* sound) {
  Object& burst = AddHiddenEffect(*place.Parent(), effect).Owner();
  AddSoundOnShow(burst, sound);
  return &burst;
}

// It keeps its width like the canvas, so each stand stays at its spot on the pages.
void AddOwnCamera(Object& space) {
  Object& camera = space.AddChild("Camera");
  camera.local = {kEye, LookRotation(kEye, {0, 1.95f, 0})};
  camera.Add<Camera>().fieldOfView = 35;
}

}  // namespace

void BuildOlderStands(const OlderMenuScene& scene) {
  PoolManager& roster = scene.roster;
  AddOwnCamera(scene.space);

  // The front page, the mission pages and the story show their hero on the same spot, so one stand serves.
  Object& hero = AddStand(scene.space, {-2.9f, 0, 0}, 28, 0.9f);
  roster.FrontPage = roster.HeroPage = scene.menu.HeroAContainer = &hero;
  roster.MainHero_SpawnParticles = AddBurstOn(hero, "fusion_burst", "effects/fusion");

  Object& partners = scene.space.AddHiddenChild("Partners");
  const auto partnerPlatform = [&partners](Vec3 position, float turn) {
    Object& place = AddStand(partners, position, turn, 0.75f);
    return PoolManager::PartnerPlatform{&place, AddBurstOn(place, "spawn_burst", "effects/spawn")};
  };
  roster._partner_Platform = {partnerPlatform({-6.3f, 0.3f, -3.6f}, 34), partnerPlatform({-1.4f, 0.3f, -3.6f}, 0)};

  Object& versus = scene.space.AddHiddenChild("Versus");
  roster.vs_Char_Container = {&AddStand(versus, {-4.5f, 0, -0.6f}, 48, 0.85f),
                              &AddStand(versus, {4.5f, 0, -0.6f}, -48, 0.85f)};

  scene.space.Add<Refresher>([&menu = scene.menu, &hero, &partners, &versus] {
    hero.Parent()->SetShown(!menu.VersusPage->IsActive() && !menu.HeroSelection->IsActive());
    partners.SetShown(menu._storyMode_FirstPage->IsActive());
    versus.SetShown(menu.VersusPage->IsActive());
  });
}

}  // namespace pellumar
