/*
 * Points out the stop button first, and only then sets the bar going to show when to press.
 */
#include "minigames/blocking/enemy_attack_tutorial.hpp"

namespace pellumar {
namespace {

// Adds up to 4.2 seconds, which with the four waits of 0.3 and the final 5.7 makes 11.1.
constexpr float kButtonBlink[] = {0.3f, 0.3f, 0.3f, 0.3f, 1, 0.5f, 1.5f};

}  // namespace

Sequence EnemyAttackTutorial::BlinkingTextTutorial() {
  ResetBar({.yellow = 0.12f, .green = 0.05f});
  HideAll({Instruction1, Instruction2, &_stopButton->Owner()});
  co_await Seconds{0.3f};
  ShowAll({Instruction1, &_stopButton->Owner()});
  LightStopButton(false);
  co_await Seconds{0.3f};
  co_await BlinkStopButton(kButtonBlink);
  Instruction1->Hide();
  Instruction2->Show();
  co_await Seconds{0.3f};
  Cue1->Show();
  co_await Seconds{0.3f};
  startBlocking = true;
  co_await Seconds{5.7f};
}

}  // namespace pellumar
