// The audio manager's sources.
#include "fight/audio/audio_manager.hpp"
#include "platform/render/view.hpp"
#include "scene/battle/battle.hpp"
#include "scene/battle/props.hpp"
#include "scene/kit/basics.hpp"

namespace pellumar {

// Fills in the audio manager, which must exist already. `game.arena` is read here too, so the
// arena has to be made before this runs.
void BuildBattleSounds(GameScene& game) {
  AudioManagerScript& audio = *game.audio;
  Object& sounds = game.root.AddChild("Sounds");
  audio.AudioListener = &sounds.AddChild("Listener");
  audio.AudioListener->Add<SoundListener>();
  audio.ListenerOnSelection = &game.selectionCamera.Owner();
  audio.ListenerOnStage = game.arena;

  const auto effect = [&sounds](const std::string& name) { return &AddSound(sounds, "effects/" + name); };
  // Two separate sources of one clip, so that a second whoosh or landing can start while the first
  // still sounds.
  const auto withSpare = [&effect](const char* name) { return SoundWithSpare{effect(name), effect(name)}; };
  audio._revealSound = effect("reveal");
  audio._swissh_std = withSpare("whoosh_short");
  audio._swissh_mid = withSpare("whoosh_mid");
  audio._swissh_long = withSpare("whoosh_long");
  audio._landing = withSpare("landing");
  audio._boom = withSpare("boom");
  audio._click = effect("click");
  audio._button = effect("button");
  audio._flyBy = effect("fly_by");
  audio._suction = effect("suction");
  audio._beep = {effect("beep_1"), effect("beep_2"), effect("beep_3")};

  const auto music = [&sounds](const std::string& name) {
    // Quieter than the effects, which keep the default volume of 1.
    SoundSource& source = AddSound(sounds, "music/" + name, 0.65f);
    source.loop = true;
    return &source;
  };
  audio._heroIntroMusic = music("hero_theme");
  audio._monsterIntroMusic = music("monster_theme");
  audio._fightMusic = music("fight_theme");

  // Breathing is switched by object, not by source: each clip sits on a hidden child that plays
  // when shown, and the manager gets that child. `breath("panting")` makes a child "panting" with
  // the clip "effects/panting". Adding it unhidden would start the sound with the scene.
  const auto breath = [&sounds](const std::string& name) {
    return &AddSoundOnShow(sounds.AddHiddenChild(name), "effects/" + name).Owner();
  };
  audio._breatheHero = breath("breathe_hero");
  audio._breatheMon = breath("breathe_monster");
  audio._pantingAudio = breath("panting");
}

}  // namespace pellumar
