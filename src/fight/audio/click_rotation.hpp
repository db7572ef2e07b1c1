// Three clicks that take turns, so that quick taps neither cut each other off nor sound alike.
#pragma once

#include <array>

#include "platform/audio/sound.hpp"

namespace pellumar {

struct ClickRotation {
  std::array<SoundSource*, 3> _buttonClick{};
  int _soundNumber = 1;  // the click that plays next, from 1

  // One step, for its owner to `Run`: plays a click, and moves on a frame later.
  Sequence PlaysoundCoroutines() {
    PlayCurrent();
    if (_soundNumber >= 3) _soundNumber = 0;
    co_await EndOfFrame{};
    ++_soundNumber;
  }

  // For an owner that does its own counting. Nothing plays below 1, and the third click above 3.
  void PlayCurrent() {
    if (_soundNumber >= 1) _buttonClick[std::min(_soundNumber, 3) - 1]->Play();
  }
};

}  // namespace pellumar
