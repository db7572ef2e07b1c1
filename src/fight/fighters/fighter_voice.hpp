// A fighter's voice: its cries, which take turns so that no two blows sound alike, and its extra clips.
#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/audio/sound.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

// The speaking side of `PlayerScript`. Its source is on its own object.
class FighterVoice : public Component {
 public:
  std::array<const SoundClip*, 4> _att_sound{};
  std::array<const SoundClip*, 4> _hit_sound{};
  const SoundClip* _att_sound_Var = nullptr;  // a rare attack cry; may be unset
  const SoundClip* _dialogueSound = nullptr;  // may be unset
  const SoundClip* _wuahSound = nullptr;
  const SoundClip* _deathVoice = nullptr;
  const SoundClip* _shout = nullptr;

  void AttSound() { Cry(_play_att_sound); }
  void GruntSound() { Cry(_play_hit_sound); }
  void StrongSound() { Say(_att_sound.front()); }
  void Shout() { Say(_shout); }
  void Dead() { Say(_deathVoice); }
  void Wuah();
  void DiaSound();

 protected:
  void OnCreate() override;
  void RestartVoiceCycle();

 private:
  void Say(const SoundClip* clip);
  void Cry(const SoundClip* clip);
  Sequence StepVoiceCycle();

  SoundSource* _audiosource = nullptr;
  const SoundClip* _play_att_sound = nullptr;
  const SoundClip* _play_hit_sound = nullptr;
  int _voiceRandomizer = 1;    // the step of the cycle
  int _currentRandomizer = 0;  // the last draw
};

// Plays further clips on its object's source, each for the animation event of its name.
class SoundPatching : public Component {
 public:
  std::map<std::string, const SoundClip*> clips;

  void Play(const std::string& event);
};

}  // namespace pellumar
