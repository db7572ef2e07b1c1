// The menu's music: a random song, faded out after fifty seconds, and then the next.
#pragma once

#include <array>

#include "platform/audio/sound.hpp"

namespace pellumar {

class SongRandom : public Component {
 public:
  SoundSource* _songAudioSource = nullptr;  // plays when it is enabled
  std::array<const SoundClip*, 4> _song{};

 private:
  void OnEnable() override { Run(PlaySongs()); }
  void OnDisable() override { _volumeDown = false; }
  void Update() override;
  Sequence PlaySongs();

  bool _volumeDown = false;
};

}  // namespace pellumar
