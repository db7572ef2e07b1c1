// The older menu's 3D scene: one stand for the hero, two beside it for partners, and two for a versus pair.
#include "fight/audio/sound_switches.hpp"
#include "frontend/shell/soft_loader.hpp"
#include "platform/render/effect.hpp"
#include "scene/battle/props.hpp"
#include "scene/menu/menus.hpp"
#include "scene/older_menu/pages.hpp"
#include "scene/older_menu/widgets.hpp"

namespace pellumar {
namespace {

// Returns the place on top of it. The loader makes its platform in `platformContainer`.
Object& AddStand(Object& parent, Object*& platformContainer, Vec3 position, float turn, float size) {
  Object& stand = parent.AddChild("Stand");
  stand.local.position = position;
  platformContainer = &stand.AddChild("Platform");
  platformContainer->local.scale = Vec3(size);
  Object& place = stand.AddChild("Place");
  place.local.rotation = Turn(turn);
  return place;
}

// It starts with a hum. Its own sound starts late, so that its bang falls on the burst.
Object* AddBurstOn(Object& place, const char* effect, const char* sound, float soundDelay) {
  Object& burst = AddHiddenEffect(*place.Parent(), effect).Owner();
  AddSoundOnShow(burst.AddChild("Hum"), "effects/aura", 0.6f);
  burst.Add<SoundSource>(LoadSound(sound));
  burst.Add<DelayedPlaying>()._XdelayTime = soundDelay;
  return &burst;
}

}  // namespace

void BuildOlderStands(const OlderMenuScene& scene) {
  PoolManager& roster = scene.roster;
  SoftLoaderScript& loader = *scene.game.softLoader;
  AddMenuSky(scene.space);

  // The front page, the mission pages and the story show their hero on the same spot, so one stand serves.
  Object& hero = AddStand(scene.space, loader._hero_platform_container[0], {-2.9f, 0, 0}, 28, 0.9f);
  roster.FrontPage = roster.HeroPage = scene.menu.HeroAContainer = &hero;
  roster.MainHero_SpawnParticles = AddBurstOn(hero, "fusion_burst", "effects/fusion", 2.9f);

  Object& partners = scene.space.AddHiddenChild("Partners");
  const auto partnerPlatform = [&](int number, Vec3 position, float turn) {
    Object& place = AddStand(partners, loader._hero_platform_container[number], position, turn, 0.75f);
    return PoolManager::PartnerPlatform{&place, AddBurstOn(place, "spawn_burst", "effects/spawn", 3.35f)};
  };
  roster._partner_Platform = {partnerPlatform(1, {-6.3f, 0.3f, -3.6f}, 34),
                              partnerPlatform(2, {-1.4f, 0.3f, -3.6f}, 0)};

  Object& versus = scene.space.AddHiddenChild("Versus");
  roster.vs_Char_Container = {
      &AddStand(versus, loader._versus_platform_container[0], {-4.95f, -0.1f, -1.4f}, 48, 0.85f),
      &AddStand(versus, loader._versus_platform_container[1], {4.95f, -0.1f, -1.4f}, -48, 0.85f)};

  loader.InstantiatingAllPlatForm();
  loader.InstantiatingVersusPlatForm();

  scene.space.Add<Refresher>([&menu = scene.menu, &hero, &partners, &versus] {
    const bool wanted =
        menu.CollectionPage->IsActive() ? !menu.HeroSelection->IsShown() : !hero.Children().empty();
    hero.Parent()->SetShown(wanted && !menu.VersusPage->IsActive());
    partners.SetShown(menu._storyMode_FirstPage->IsActive());
    versus.SetShown(menu.VersusPage->IsActive());
  });
}

}  // namespace pellumar
