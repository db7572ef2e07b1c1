/*
 * Stops the hero intro, monster intro and fight tracks before any of them starts, so a change of
 * music never layers two.
 */
#include "fight/audio/audio_manager.hpp"

namespace pellumar {

void AudioManagerScript::PlayMusic(SoundSource& music) {
  StopStageMusic();
  music.Play();
}

void AudioManagerScript::StopStageMusic() {
  for (SoundSource* music : {_heroIntroMusic, _monsterIntroMusic, _fightMusic}) music->Stop();
}

void AudioManagerScript::RevealSound() {
  if (!_revealSound->IsPlaying()) _revealSound->Play();
}

void AudioManagerScript::StopAllBreathSound() {
  for (Object* breath : {_breatheHero, _breatheMon, _pantingAudio}) breath->Hide();
}

void AudioManagerScript::Restart(Object& sound) {
  // Showing starts the source, so an object that is already shown has to be hidden first.
  sound.Hide();
  sound.Show();
}

}  // namespace pellumar
