/*
 * Acts on hiding to prepare the next showing, except for the delayed sound.
 */
#include "fight/audio/sound_switches.hpp"

#include "platform/scene/object.hpp"

namespace pellumar {

void SoundActivationScript::OnDisable() {
  currentAudio->Enable();
  // Swapped while hidden, so the next showing starts with the other clip already in place.
  currentAudio->clip = currentAudio->clip == ExplosionClip1 ? ExplosionClip2 : ExplosionClip1;
}

void SoundDisableAtOpen::OnDisable() {
  if (SoundSource* source = Owner().Find<SoundSource>()) source->Disable();
}

Sequence DelayedPlaying::PlayLater() {
  co_await Seconds{_XdelayTime};
  SoundSource& source = Owner().Get<SoundSource>();
  // The source may have been disabled during the wait.
  if (source.IsEnabled()) source.Play();
}

}  // namespace pellumar
