// A tutorial with a timing bar that sweeps by itself, and a picture of the stop button that blinks.
#pragma once

#include "minigames/shared/timing_bar.hpp"
#include "minigames/shared/tutorial.hpp"
#include "platform/audio/sound.hpp"

namespace pellumar {

class BarTutorial : public Tutorial {
 public:
  Object* Instruction1 = nullptr;
  Image* _stopButton = nullptr;
  Object* Cue1 = nullptr;  // holds the bar
  TimingBar bar;

 protected:
  using Tutorial::Tutorial;

  // Hides the bar, which stands still until `startBlocking` is set.
  void ResetBar(BarWindows windows) {
    Cue1->Hide();
    startBlocking = false;
    bar.Reset(0.74f, windows, 1);
  }

  void LightStopButton(bool lit) {
    _stopButton->colour.a = lit ? 1 : 0.2f;
    if (lit) _buttonClick->Play();
  }
  Sequence BlinkStopButton(std::span<const float> holds) {
    return Alternate([this](bool lit) { LightStopButton(lit); }, holds);
  }

  bool startBlocking = false;

 private:
  void Update() override {
    if (startBlocking) bar.Sweep(Time().delta);
  }
};

}  // namespace pellumar
