/*
 * Plays the defence tutorial as one timeline: 1.2 seconds of waits, then 5.6 of blinking, while
 * the base class's update sweeps the bar.
 */
#include "minigames/defence/defence_tutorial.hpp"

namespace pellumar {
namespace {

constexpr float kButtonBlink[] = {0.3f, 0.3f, 1, 0.5f, 1, 0.5f, 2};

}  // namespace

Sequence PlayerDefenseTutorial::BlinkingTextTutorial() {
  ResetBar({.yellow = 0.15f, .green = 0.15f});
  LightStopButton(false);
  Instruction1->Show();
  _buttonClick->Play();
  co_await Seconds{0.6f};
  Cue1->Show();
  co_await Seconds{0.3f};
  startBlocking = true;
  co_await Seconds{0.3f};
  co_await BlinkStopButton(kButtonBlink);
}

}  // namespace pellumar
