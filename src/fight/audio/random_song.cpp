/*
 * `PlaySongs` chooses and times the songs while `Update` lowers the volume; `_volumeDown` is the
 * signal between them.
 */
#include "fight/audio/random_song.hpp"

#include "platform/device.hpp"

namespace pellumar {

Sequence SongRandom::PlaySongs() {
  while (true) {
    _volumeDown = false;
    _songAudioSource->Disable();
    _songAudioSource->clip = _song[Dice().Int(0, _song.size())];
    _songAudioSource->volume = 0.65f;
    co_await EndOfFrame{};
    _songAudioSource->Enable();
    co_await Seconds{50};
    _volumeDown = true;
    // `Update` takes 0.2 a second, so the fade from 0.65 lasts about 2.75 seconds.
    co_await Until{[this] { return _songAudioSource->volume <= 0.1f; }};
  }
}

void SongRandom::Update() {
  if (_volumeDown) _songAudioSource->volume -= 0.2f * Time().delta;
}

}  // namespace pellumar
