/*
 * Plays the level-up tutorial as a row of instructions, each shown or blinked with a click. The
 * main timeline waits for each step in turn, while the simulated gauge runs beside it from the
 * fourth instruction on. The gauge needs 10 seconds and starts 11.7 seconds in, so it finishes
 * about a second before the tutorial does.
 */
#include "minigames/level_up/level_up_tutorial.hpp"

#include "minigames/level_up/level_up_rules.hpp"
#include "minigames/shared/timing_bar.hpp"
#include "platform/audio/sound.hpp"

namespace pellumar {
namespace {

constexpr float kFirstBlink[] = {0.9f, 0.3f, 2.5f, 0.2f};
constexpr float kSingleShowing[] = {3.7f, 0.2f};
constexpr float kClockBlink[] = {0.6f, 0.3f, 1.3f, 0.5f, 1.5f};

// Hundredths of the gauge, a tenth of a second apart: a jittery climb, and then a hover above the line.
constexpr int kClimb[] = {2,  4,  3,  5,  7,  6,  8,  10, 9,  11, 13, 12, 14, 16, 15, 17, 19, 18, 20,
                          22, 21, 23, 25, 24, 26, 28, 27, 29, 31, 30, 32, 34, 33, 35, 37, 36, 38, 40,
                          42, 44, 43, 45, 47, 46, 48, 50, 52, 54, 53, 55, 57, 56, 58, 60, 62, 64, 63,
                          65, 67, 66, 68, 70, 72, 74, 73, 75, 77, 76, 78, 80, 82, 84, 83, 85, 84, 86};
// The climb has 76 entries, so this pattern fills the remaining 24 steps, eight rounds of it, and
// the gauge ends at 0.89.
constexpr int kHover[] = {88, 87, 89};
constexpr std::size_t kSteps = 100;
// The steps about the line, on which the gauge shows whether it is above. Before them it keeps its colour.
constexpr std::size_t kFirstSignalStep = 73, kLastSignalStep = 75;

}  // namespace

Sequence LevelUpTutorialScript::BlinkingTextTutorial() {
  for (Object* instruction : Instruction) instruction->Hide();
  HideAll({_handTap, Cue1, Arrow1, timeText, Arrow2});
  co_await BlinkWithClicks(Instruction[0], kFirstBlink);

  // The first showing is silent; the second, after a short gap, comes with a click.
  co_await ShowFor(Instruction[1], 0.9f);
  co_await Seconds{0.3f};
  co_await ShowWithClick(Instruction[1], 2.5f);
  co_await Seconds{0.2f};

  _handTap->Show();
  co_await BlinkWithClicks(Instruction[2], kSingleShowing);

  ShowAll({Cue1, Arrow1});
  Run(SimulateGeneration());
  co_await BlinkWithClicks(Instruction[3], kSingleShowing);

  ShowAll({Instruction[4], Arrow2});
  // Five holds leave the clock showing, so it is hidden by hand before it comes back with the last
  // instruction.
  co_await BlinkWithClicks(timeText, kClockBlink);
  HideAll({Instruction[4], timeText});
  co_await Seconds{0.5f};
  timeText->Show();
  co_await ShowWithClick(Instruction[4], 2);
  co_await Seconds{0.5f};
}

Sequence LevelUpTutorialScript::BlinkWithClicks(Object* object, std::span<const float> holds) {
  const auto set = [this, object](bool on) {
    object->SetShown(on);
    if (on) _buttonClick->Play();
  };
  // The switch is passed by value and lives in the sequence, but `holds` is only viewed: callers
  // pass arrays of static lifetime.
  return Alternate(set, holds);
}

Sequence LevelUpTutorialScript::ShowWithClick(Object* object, float seconds) {
  // This is a plain function and no coroutine, so the click sounds at the call itself. Await the
  // result at once, or sound and picture drift apart.
  _buttonClick->Play();
  return ShowFor(object, seconds);
}

Sequence LevelUpTutorialScript::SimulateGeneration() {
  for (std::size_t step = 0; step < kSteps; ++step) {
    const int hundredths =
        step < std::size(kClimb) ? kClimb[step] : kHover[(step - std::size(kClimb)) % std::size(kHover)];
    RedFill->SetFill(static_cast<float>(hundredths) / 100);
    if (step >= kFirstSignalStep && step <= kLastSignalStep) {
      RedFill->colour = RedFill->Fill() > kGeneratorLine ? kSignalGreen : kSignalRed;
    }
    co_await Seconds{0.1f};
  }
}

}  // namespace pellumar
