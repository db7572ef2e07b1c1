// Where the fighters meet: the stages under their skies, the light, the fighters' places and the effects.
#include "fight/audio/sound_switches.hpp"
#include "fight/cameras/camera_manager.hpp"
#include "fight/cameras/camera_motion.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/stage/lighting.hpp"
#include "fight/stage/platform_particles.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/view.hpp"
#include "scene/battle/battle.hpp"
#include "scene/battle/props.hpp"
#include "scene/kit/basics.hpp"

namespace pellumar {
namespace {

// Far behind the menu's backdrop, since a fight is set up while the menu is still on screen.
constexpr Vec3 kArenaOrigin{0, 0, -600};
// Used for the pool and the neutral ground, which hang on the world and not on the arena, so this
// is not relative to kArenaOrigin.
constexpr Vec3 kOutOfSight{0, -500, 0};
constexpr float kFighterX = 1.6f;
constexpr float kChestHeight = 2.4f;

// The hero's side is negative x: a distance of 1.6 gives -1.6 for the hero and 1.6 for the enemy.
constexpr Vec3 OnSide(Side side, float x, float y = 0) { return {side == Side::Hero ? -x : x, y, 0}; }

Skybox* AddSky(Object& arena, const char* name) { return &arena.AddChild(name).Add<Skybox>(name); }

// Builds one stage, hidden, and bundles it with its sky and its own shake. The sky is passed in so
// that stages can share one.
StageSwitcher::Scenery AddStage(Object& arena, const std::string& name, Skybox* sky) {
  Object& stage = arena.AddHiddenChild(name);
  stage.Add<MeshRenderer>(LoadModel("stages/" + name + ".glb"));
  // Added disabled, so that the stage holds still until something enables the shake.
  CamShakeScript& shake = stage.AddDisabled<CamShakeScript>();
  shake.powerShake = 0.1f;
  shake.initialDuration = 0.9f;
  return {&stage, sky, &shake};
}

void AddStages(StageSwitcher& stages, Object& arena) {
  Skybox* daylight = AddSky(arena, "daylight");
  // City and desert point to the same daylight sky, while the other two each get their own.
  stages._stageMoldkin = {AddStage(arena, "city", daylight), AddStage(arena, "desert", daylight),
                          AddStage(arena, "metal", AddSky(arena, "night")),
                          AddStage(arena, "ruins", AddSky(arena, "sunrise"))};
  stages._stage_dark = AddStage(arena, "dark", AddSky(arena, "dark"));
  stages._skybox_black = AddSky(arena, "black");
}

// Only "Light" carries a real light. The three named objects hold nothing but a rotation, as
// directions that the one light can take for the menu, the stage and the enemy. All hang on the
// world, so moving the arena does not affect them.
void AddLight(LightingManagerScript& lighting, Object& world) {
  const auto from = [&world](const char* name, Vec3 sun) {
    Object& direction = world.AddChild(name);
    direction.local.rotation = LookRotation(sun, Vec3(0));
    return &direction;
  };
  lighting.xxLightForSelectionDirection = from("Menu light", {0.3f, 0.7f, 0.7f});
  lighting.xxLightForStageDirection = from("Stage light", {0.4f, 0.8f, 0.5f});  // as baked into the stages
  lighting.xxLightingEnemy = from("Enemy light", {-0.4f, 0.7f, 0.6f});
  lighting.zzLightDirection = &world.AddChild("Light");
  lighting.zzLightDirection->Add<DirectionalLight>();
  // Comes last, when the directions and the light are all in place, and leaves the lighting in its
  // menu state.
  lighting.SelectionLight();
}

// Makes the place where one side's fighter stands, in the arena's coordinates. The quarter turns
// are opposite, so the two sides face opposite ways along x.
Object* AddFightSpace(Object& arena, const char* name, Side side) {
  Object& space = arena.AddChild(name);
  space.local.position = OnSide(side, kFighterX);
  space.local.rotation = Turn(side == Side::Hero ? 90 : -90);
  return &space;
}

void AddPlaces(GameScene& game) {
  NewPoolManager& spawner = *game.spawner;
  spawner._fightSpace_Player = AddFightSpace(*game.arena, "Hero's space", Side::Hero);
  spawner._fightSpace_Enemy = AddFightSpace(*game.arena, "Enemy's space", Side::Enemy);
  spawner.PoolContainer = &game.world.AddHiddenChild("Pool");
  spawner.NeutralGround = &game.world.AddChild("Neutral ground");
  // The pool is hidden as well, but the neutral ground is not: distance alone keeps what stands
  // there out of view.
  spawner.PoolContainer->local.position = kOutOfSight;
  spawner.NeutralGround->local.position = kOutOfSight;

  // The director works with the very objects that the spawner holds, so the spawner's pointers
  // must be filled before they are copied here.
  game.director->PlayerContainer = spawner._fightSpace_Player;
  game.director->EnemyContainer = spawner._fightSpace_Enemy;
  game.director->PoolContainer = spawner.PoolContainer;
}

// The loader shows the groups one after another.
Object* AddEffectGroup(Object& arena, const char* name) {
  Object& group = arena.AddHiddenChild(name);
  group.Add<ParticleManager>();
  return &group;
}

// The sound of a burst, which rings on after the burst has hidden itself.
class BurstSound : public Component {
 public:
  explicit BurstSound(SoundSource& sound) : source(sound) {}

  SoundSource& source;

 private:
  // Showing the burst is all it takes to hear it, so code that shows a burst need not know of its
  // sound.
  void OnEnable() override { source.Play(); }
};

Object* AddBurst(Object& group, const char* effect, Vec3 position, std::string_view sound) {
  Object& burst = AddHiddenEffect(group, effect, position).Owner();
  // The sound is added to the group and not to the burst, because a source on the burst would be
  // hidden along with it.
  burst.Add<BurstSound>(AddSound(group, sound));
  return &burst;
}

void AddEnergyEffects(GameScene& game) {
  // The assignment also stores the group in the game scene, where the loader finds it. The
  // explosions and crashes below do the same.
  Object& group = *(game.energyParticles = AddEffectGroup(*game.arena, "Energy effects"));
  ActionAnimationManager& director = *game.director;
  const Vec3 heroChest = OnSide(Side::Hero, kFighterX, kChestHeight);
  director._electric_A = AddBurst(group, "electric_a", heroChest, "effects/electric");
  director._electric_B = AddBurst(group, "electric_b", heroChest, "effects/electric");
  director._success_particles = AddBurst(group, "success_burst", heroChest + kUp, "effects/success");

  const auto aura = [&](const char* name) {
    Effect& effect = AddHiddenEffect(group, name, OnSide(Side::Hero, kFighterX));
    // Points at the director's own field instead of copying the material, so both auras follow a
    // later change to it. The director must therefore outlive them.
    effect.tintMaterial = &director.AuraMaterial;
    // A looping sound has no end of its own, so it goes on the aura's object and not on the group
    // as a burst's does.
    AddSoundOnShow(effect.Owner(), "effects/aura", 0.6f).loop = true;
    return &effect.Owner();
  };
  game.cameras->_playerAura_Small = aura("aura_small");
  game.cameras->_playerAura_Big = aura("aura_big");
}

void AddExplosions(GameScene& game) {
  Object& group = *(game.explosionParticles = AddEffectGroup(*game.arena, "Explosions"));
  ActionAnimationManager& director = *game.director;
  // Both entries use the same effect, but each has its own place and sound, so that two hits in a
  // row can differ.
  director._midHitFX = {AddBurst(group, "hit_spark", {0.8f, 2.8f, 0.3f}, "effects/hit_1"),
                        AddBurst(group, "hit_spark", {0.9f, 2.4f, 0.3f}, "effects/hit_2")};
  for (Object* spark : director._midHitFX) spark->local.scale = Vec3(0.75f);

  // Fighters stand further apart in a special attack.
  director._bigExplosion = AddBurst(group, "big_explosion", {4.3f, kChestHeight, 0}, "effects/explosion_1");
  SoundActivationScript& alternation = director._bigExplosion->Add<SoundActivationScript>();
  // Needs the BurstSound that AddBurst has just attached. The alternation works on that same
  // source, so a change of its clip is heard the next time the explosion is shown.
  alternation.currentAudio = &director._bigExplosion->Get<BurstSound>().source;
  // The first clip is taken from the source, which already has it, and only the second is loaded
  // here.
  alternation.ExplosionClip1 = alternation.currentAudio->clip;
  alternation.ExplosionClip2 = LoadSound("effects/explosion_2");
}

// Where a fighter lands when it is thrown.
void AddCrashes(GameScene& game) {
  Object& group = *(game.buildingRubbleParticles = AddEffectGroup(*game.arena, "Crashes"));
  for (const Side side : kSides) {
    Object* crash = AddBurst(group, "crash", OnSide(side, 5.2f), "effects/crash");
    // The rubble is a sibling of the crash at the same position, not its child; this component is
    // what ties its showing to the crash.
    crash->Add<ShowsWithIt>(AddHiddenEffect(group, "rubble", crash->local.position).Owner());
    game.director->_crashFX[side] = crash;
  }
}

}  // namespace

// Expects the spawner, director, lighting and cameras to be set in the scene already, as the steps
// write into them. The arena is created first because the stages, fighters' places and effect
// groups become its children and so move with its origin.
void BuildArena(GameScene& game) {
  game.arena = &game.world.AddChild("Arena");
  game.arena->local.position = kArenaOrigin;
  AddStages(*game.spawner, *game.arena);
  AddLight(*game.lighting, game.world);
  AddPlaces(game);
  AddEnergyEffects(game);
  AddExplosions(game);
  AddCrashes(game);
}

}  // namespace pellumar
