/*
 * Turns a roster id into a template that builds a complete fighter on whatever root it is given.
 * The animator is added before the parts that follow it: the body mesh, the mounts for special
 * effects and the body cameras. `PlayerScript` then gathers pointers to those parts along with the
 * portrait, names and intro line from the roster. Voices and animation events come last, and the
 * events are bound through the root alone, so the components have to be on it by then.
 */
#include "scene/battle/fighter_template.hpp"

#include "fight/fighters/fighter.hpp"
#include "fight/fighters/fighter_events.hpp"
#include "fight/fighters/fighter_mesh.hpp"
#include "fight/fighters/roster.hpp"
#include "fight/fighters/special_effects.hpp"
#include "platform/animation/animator.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "scene/battle/props.hpp"

namespace pellumar {
namespace {

// Links the name of an animation event to the clip that it plays.
struct PatchedSound {
  const char* event;
  const char* clip;
};

// These clips are named relative to the fighter's voice set: "Hup" plays voices/, then the set,
// then /hup.
constexpr PatchedSound kExtraVoices[]{{"Hup", "hup"},        {"Hua", "hua"},      {"Hmp", "hmp"},
                                      {"Jiah", "jiah"},      {"SayDie", "die"},   {"Laugh1", "laugh_1"},
                                      {"Laugh2", "laugh_2"}, {"Talk1", "talk_1"}, {"Talk2", "talk_2"},
                                      {"Talk3", "talk_3"}};
// These are full paths, so fighters share them whatever their voice set.
constexpr PatchedSound kBodySounds[]{{"MechBreathe", "effects/mech_breathe"},
                                     {"Creek", "effects/creak_short"},
                                     {"Creek_Mid", "effects/creak_mid"},
                                     {"Creek_Long", "effects/creak_long"}};

CharViewMesh& AddBody(Object& root, const std::string& id, const Animator& animator, Colour aura) {
  MeshRenderer& renderer = root.Add<MeshRenderer>(LoadModel("fighters/models/" + id + ".glb"));
  renderer.Follow(animator);
  renderer.castsShadow = true;
  CharViewMesh& mesh = root.Add<CharViewMesh>();
  mesh.thisCharMesh = &renderer;
  // The aura moved 35% of the way to white: a channel of 0.2 becomes 0.2 * 0.65 + 0.35 = 0.48.
  mesh._blueLight = glm::mix(aura, kWhite, 0.35f);
  return mesh;
}

void AddVoice(Object& root, FighterVoice& voice, const RosterEntry& entry) {
  const auto clip = [&entry](std::string_view name) {
    return LoadSound(fmt::format("voices/{}/{}", entry.voiceSet, name));
  };
  // Index 0 loads attack_a and hit_a, index 1 attack_b and hit_b, and so on. The attack array sets
  // the count for both, so the hit array must be at least as long.
  for (std::size_t index = 0; index < voice._att_sound.size(); ++index) {
    const char letter = static_cast<char>('a' + index);
    voice._att_sound[index] = clip(fmt::format("attack_{}", letter));
    voice._hit_sound[index] = clip(fmt::format("hit_{}", letter));
  }
  voice._att_sound_Var = clip("attack_variant");
  voice._dialogueSound = clip("dialogue");
  voice._wuahSound = clip("wuah");
  voice._deathVoice = clip("death");
  voice._shout = clip("shout");
  // The pitch comes from the roster entry and not from the voice set, so two fighters can share
  // recordings and still sound different.
  root.Add<SoundSource>(voice._shout).pitch = entry.voicePitch;

  SoundPatching& patching = root.Add<SoundPatching>();
  for (const PatchedSound& sound : kExtraVoices) patching.clips[sound.event] = clip(sound.clip);
  for (const PatchedSound& sound : kBodySounds) patching.clips[sound.event] = LoadSound(sound.clip);
}

// Returns the effect's object so that the caller can hide it or adjust its sound. With an empty
// name no sound is added.
Object& AddTinted(Object& part, std::string_view effectName, Colour aura, std::string_view sound = "") {
  Effect& effect = AddEffect(part, effectName);
  effect.tint = aura;
  if (!sound.empty()) AddSoundOnShow(effect.Owner(), sound, 0.7f);
  return effect.Owner();
}

// The template keeps the two pointers and not copies of their text, so the names must outlive it,
// as string literals do.
ObjectTemplate GlowingPart(const char* effect, Colour aura, const char* sound = "") {
  return {effect, [=](Object& part) {
            part.Add<SPCPartSc_Brisal>();
            AddTinted(part, effect, aura, sound);
          }};
}

// It gathers as a ball of energy, and becomes the beam when it is released.
ObjectTemplate BeamPart(Colour aura) {
  return {"Beam", [aura](Object& part) {
            SPCPartSc_Brisal& script = part.Add<SPCPartSc_Brisal>();
            script._disabledParticles = &AddTinted(part, "charge", aura, "effects/charge");
            // The source is there because the charge was given a sound above. It loops because the
            // charge can be held for longer than the clip lasts.
            script._disabledParticles->Get<SoundSource>().loop = true;
            script._rayContainer = &AddTinted(part, "beam", aura, "effects/beam");
            // A new beam part shows just its charge; the ray waits, hidden, for the release.
            script._rayContainer->Hide();
          }};
}

// The mounts follow nodes of the rig, so their holder has to stay at the fighter's origin.
Object& AddSpecial(Object& root, Animator& animator, Colour aura) {
  Object& holder = root.AddChild("Special");
  const auto mount = [&](const std::string& node) {
    Object& object = holder.AddChild(node);
    animator.Attach(node, object);
    return &object;
  };

  HeroSpecialScript& special = root.Add<HeroSpecialScript>();
  // The order is that of the slots: the beam belongs to Mount1, the power aura to Mount2, and the
  // same fist glow to Mount3 and Mount4. These are templates, so no effect is created yet.
  special._specialParticles = {BeamPart(aura), GlowingPart("power_aura", aura),
                               GlowingPart("fist_glow", aura), GlowingPart("fist_glow", aura)};
  for (int slot = 0; slot < HeroSpecialScript::kSlots; ++slot) {
    special._containerForParticle[slot] = mount(fmt::format("Mount{}", slot + 1));
  }
  special._shield = GlowingPart("shield", aura, "effects/shield");
  special._containerForShield = mount("MountShield");
  // It sits on the first mount, the beam's, so the loop above must have filled the containers.
  special._Unique_SPCScript = &special._containerForParticle.front()->Add<SPCScript_Brisal>();
  return holder;
}

void BuildFighter(Object& root, const std::string& id) {
  const RosterEntry& entry = RosterEntryOf(id);
  Animator& animator = root.Add<Animator>(LoadFighterMotion(entry.monster).machine);
  root.Add<CharStatisticScript>(entry.statistics);

  PlayerScript& fighter = root.Add<PlayerScript>();
  fighter.thisAnimator = &animator;
  fighter._playerMesh = &AddBody(root, id, animator, entry.aura);
  fighter.SpecialEmptyContainer = &AddSpecial(root, animator, entry.aura);
  fighter.__player_Aura = entry.aura;
  fighter._charIsHero = !entry.monster;
  fighter._charPic_s = LoadSprite("portraits/" + id);
  fighter._nameOfCharacterA = entry.name;
  fighter._nameOfCharacterB = entry.title;
  fighter._PlayerIntroDialogue = entry.introLine;
  // Index 0 gives CameraA, index 1 CameraB. The name is used both for the camera and for the rig's
  // node that it follows, so the two must match.
  for (std::size_t index = 0; index < fighter.Camera.size(); ++index) {
    const std::string node = fmt::format("Camera{}", static_cast<char>('A' + index));
    fighter.Camera[index] = &AddCamera(root, node, CameraKind::Body);
    animator.Attach(node, *fighter.Camera[index]);
  }
  // `PlayerScript` also serves as the `FighterVoice` that is filled here.
  AddVoice(root, fighter, entry);
  BindAnimationEvents(root);
}

}  // namespace

ObjectTemplate FighterTemplate(const std::string& id) {
  // The id is captured by copy, because the template is run after the caller's string may be gone.
  return {id, [id](Object& root) { BuildFighter(root, id); }};
}

}  // namespace pellumar
