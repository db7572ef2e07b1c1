/*
 * Runs the lesson as three awaited steps, each of which hides what it showed before the next
 * begins.
 */
#include "minigames/beat_em/beat_em_tutorial.hpp"

namespace pellumar {
namespace {

// The five times add up to 4 seconds, so the steps take 4.5, 5 and 4 seconds, and with the three
// pauses of 0.5 the lesson lasts 15.
constexpr float kThreeBlinks[] = {1, 0.5f, 1, 0.5f, 1};

}  // namespace

Sequence BeatEmTutorial::BlinkingTextTutorial() {
  HideAll({Button1, Instruction2, Cue1, Arrow1, Instruction3, ShowTime, Arrow2});
  co_await ButtonBlinkingCoroutines();
  co_await Seconds{0.5f};
  co_await BlinkingCueText();
  co_await Seconds{0.5f};
  co_await ShowInstruction3();
  co_await Seconds{0.5f};
}

Sequence BeatEmTutorial::ButtonBlinkingCoroutines() {
  Instruction1->Show();
  co_await Seconds{0.5f};
  co_await Blink(Button1, kThreeBlinks);
  HideAll({Instruction1, Button1});
}

Sequence BeatEmTutorial::BlinkingCueText() {
  Instruction2->Show();
  co_await Seconds{1};
  Cue1->Show();
  co_await Blink(Arrow1, kThreeBlinks);
  HideAll({Instruction2, Cue1, Arrow1});
}

Sequence BeatEmTutorial::ShowInstruction3() {
  ShowAll({Instruction3, ShowTime});
  co_await Blink(Arrow2, kThreeBlinks);
  HideAll({Instruction3, ShowTime, Arrow2});
}

}  // namespace pellumar
