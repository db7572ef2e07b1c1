// Components that change, silence or delay a sound as its object is shown and hidden.
#pragma once

#include "platform/audio/sound.hpp"

namespace pellumar {

// Each showing plays the other explosion.
class SoundActivationScript : public Component {
 public:
  SoundSource* currentAudio = nullptr;
  const SoundClip* ExplosionClip1 = nullptr;
  const SoundClip* ExplosionClip2 = nullptr;

 private:
  void OnDisable() override;
};

// Its object's source is heard at the first showing only.
class SoundDisableAtOpen : public Component {
  void OnDisable() override;
};

// Plays its object's source a while after each showing.
class DelayedPlaying : public Component {
 public:
  float _XdelayTime = 0;

 private:
  void OnEnable() override { Run(PlayLater()); }
  Sequence PlayLater();
};

}  // namespace pellumar
