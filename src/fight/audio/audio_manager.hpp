// The sounds that the whole game shares, and the music of a battle.
#pragma once

#include <array>

#include "platform/audio/sound.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

// A sound that may overlap itself.
struct SoundWithSpare {
  // Tried first on each call; the spare is used only while this one is still playing.
  SoundSource* first = nullptr;
  SoundSource* spare = nullptr;

  // A third call while both sources play goes to the spare again, since only the first is checked.
  void Play() { (first->IsPlaying() ? spare : first)->Play(); }
};

// Other code asks for a sound by name here and the class decides whether it overlaps, restarts or
// is skipped. The pointers are set from outside and are used without a null check.
class AudioManagerScript : public Component {
 public:
  Object* AudioListener = nullptr;
  const Object* ListenerOnSelection = nullptr;
  const Object* ListenerOnStage = nullptr;

  SoundSource* _revealSound = nullptr;
  SoundWithSpare _swissh_std;
  SoundWithSpare _swissh_mid;
  SoundWithSpare _swissh_long;
  SoundWithSpare _landing;
  SoundWithSpare _boom;
  SoundSource* _click = nullptr;
  SoundSource* _button = nullptr;
  SoundSource* _flyBy = nullptr;
  SoundSource* _suction = nullptr;
  // Index 0 holds the sound for `Beeping(1)`, index 2 the one for `Beeping(3)`.
  std::array<SoundSource*, 3> _beep{};

  // `StopStageMusic` lists these three by name. A new track must join that list, or it plays on
  // under the next one.
  SoundSource* _heroIntroMusic = nullptr;
  SoundSource* _monsterIntroMusic = nullptr;
  SoundSource* _fightMusic = nullptr;

  // Their sources play when they are shown.
  Object* _breatheMon = nullptr;
  Object* _breatheHero = nullptr;
  // `StopAllBreathSound` hides this one too, along with both breaths.
  Object* _pantingAudio = nullptr;

  void PlayHeroIntroMusic() { PlayMusic(*_heroIntroMusic); }
  void PlayMonsterIntroMusic() { PlayMusic(*_monsterIntroMusic); }
  void PlayFigthMusic() { PlayMusic(*_fightMusic); }
  void StopStageMusic();

  void LandingSound() { _landing.Play(); }
  void BoomSound() { _boom.Play(); }
  void SwisshSound() { _swissh_std.Play(); }
  void MidSwisshSound() { _swissh_mid.Play(); }
  void LongSwisshSound() { _swissh_long.Play(); }
  // Unless it is playing already.
  void RevealSound();
  void ClickSound() { _click->Play(); }
  void ButtonSound() { _button->Play(); }
  void FlyBy() { _flyBy->Play(); }
  void Suction() { _suction->Play(); }
  // `beep` is 1 to 3.
  void Beeping(int beep) { _beep[beep - 1]->Play(); }

  // A call while the panting is on starts it from the beginning.
  void PantingSoundOn() { Restart(*_pantingAudio); }
  void PantingSoundOff() { _pantingAudio->Hide(); }
  void BreatheMonSound() { Restart(*_breatheMon); }
  void BreatheHeroSound() { Restart(*_breatheHero); }
  void StopAllBreathSound();

  // One listener serves both places, so menu and stage code must move it whenever the view
  // changes.
  void listenerUp() { AudioListener->PlaceAt(*ListenerOnSelection); }
  void listenerDown() { AudioListener->PlaceAt(*ListenerOnStage); }

 private:
  void PlayMusic(SoundSource& music);
  static void Restart(Object& sound);
};

}  // namespace pellumar
