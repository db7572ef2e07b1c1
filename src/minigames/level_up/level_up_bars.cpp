// The second half of the level-up chance: three timing bars under one clock.
#include "fight/audio/audio_manager.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/cameras/camera_manager.hpp"
#include "minigames/level_up/level_up.hpp"
#include "platform/animation/animator.hpp"
#include "platform/ui/canvas.hpp"

namespace pellumar {
namespace {

using Stats = THEPLAYERSTATS;

constexpr float kTitleBlink[] = {0.5f, 0.3f, 0.5f, 0.3f};

void MoveTo(Object* page, const TimingBar& bar) { MoveUnderKeepingScreenPosition(*bar.dial, *page); }

}  // namespace

void GeneratePowerScript::BringAllToFront() {
  for (const TimingBar& bar : bars) MoveTo(frontPage, bar);
}

void GeneratePowerScript::BringAllToBack() {
  for (const TimingBar& bar : bars) MoveTo(backPage, bar);
}

Sequence GeneratePowerScript::StartSecondMechanicCorotines() {
  stopButton->interactable = false;
  co_await EndOfFrame{};
  // Worked out once and kept, since StopsTheBar judges by the same value that the bars are drawn
  // with. A yellow size of 0.2 stays 0.2 at level 1 and becomes 0.1 at other levels.
  YellowSize = LevelUpWindow(Stats::playerLevel, Stats::playerDefenseYellowSize);
  // Both windows get one size, as there is no middle grade here: LevelUpBarPasses knows only pass
  // or fail.
  for (TimingBar& bar : bars) bar.Reset(0.74f, {YellowSize, YellowSize}, Stats::playerDefenseSpeed);
  // One clock for all three bars; GoToNextBar does not set it again.
  barClock.Set(10);
  currentOrder = 1;
  co_await Beats(2);
  firstMechanicFolder->Hide();
  co_await Seconds{0.5f};
  co_await BlinkTitle2Coroutines();
  co_await TellThePlayerToGetReadyCoroutines2();
}

Sequence GeneratePowerScript::BlinkTitle2Coroutines() {
  // Passed bars were left on the back page by an earlier turn, so all come to the front first.
  // Sending the second and third back then leaves the first alone in front.
  BringAllToFront();
  textShake->Enable();
  co_await Blink(timeYourPower, kTitleBlink, _fasterText);
  secondMechanicFolder->Show();
  MoveTo(backPage, bars[1]);
  MoveTo(backPage, bars[2]);
  co_await Beats(0.5f);
}

Sequence GeneratePowerScript::TellThePlayerToGetReadyCoroutines2() {
  co_await Beats(0.5f);
  co_await ShowFor(readyText, _fasterText);
  co_await Beats(0.2f);
  co_await ShowFor(goText, _fasterText * 0.8f);
  startingSecondMech = true;
  StartBar();
}

void GeneratePowerScript::StartBar() {
  // The button and the movement go on and off together, so a bar that stands still cannot be
  // stopped again.
  barMoves_ = stopButton->interactable = true;
  _audioMan->MidSwisshSound();
}

// A clock that has run out only freezes the bars: the next stop still judges them.
void GeneratePowerScript::StepBars() {
  if (barClock.left <= 0) {
    startingSecondMech = false;
    return;
  }
  barClock.Tick();
  // The clock has already ticked: the tenth of a second between two bars is taken from the
  // player's time.
  if (!barMoves_) return;
  const TimingBar::Passed passed = CurrentBar().Sweep(Time().delta);
  if (passed.intoWindow) _audioMan->ClickSound();
  if (passed.top) _audioMan->MidSwisshSound();
}

void GeneratePowerScript::StopsTheBar() {
  barMoves_ = stopButton->interactable = false;
  _audioMan->Suction();
  // Restores the lead of 0.01 that the pointer has over the fill after a reset, 0.75 against 0.74.
  CurrentBar().PinPointer(0.01f);
  // With a window of 0.1, a stop at exactly 0.1 passes on the first two bars and fails on the
  // third.
  if (LevelUpBarPasses(currentOrder, CurrentBar().Fill(), YellowSize)) {
    _SuccessSound->Play();
    Run(currentOrder < kLevelUpBars ? GoToNextBar() : LevelUpSuccessCoroutines());
  } else {
    _wrongButtonSound->Play();
    Run(LevelUpFailedCoroutines());
  }
  Run(clicks.PlaysoundCoroutines());
}

Sequence GeneratePowerScript::GoToNextBar() {
  co_await Seconds{0.1f};
  // CurrentBar follows currentOrder, so the old bar has to be sent back, and its colour state
  // read, before the order goes up.
  MoveTo(backPage, CurrentBar());
  // The bars share the armed colour change: after a bar that was stopped lit, the next lights on its second
  // pass.
  const bool colorToRed = CurrentBar().colorToRed;
  ++currentOrder;
  // Carried over as false, it makes the first fall into the window silent and unlit. Rising out of
  // the window arms the change again, and the next fall clicks and lights.
  CurrentBar().colorToRed = colorToRed;
  MoveTo(frontPage, CurrentBar());
  StartBar();
}

// The hero's animation takes it from here, and reports to the battle at its end.
Sequence GeneratePowerScript::LevelUpSuccessCoroutines() {
  MoveTo(backPage, CurrentBar());
  // Success uses up the chance too, but unlike a failure it does not touch the mana here.
  Stats::CanLevelUp = false;
  _playerAnims->SetBool("ButtonPressFailed", false);
  _playerAnims->SetBool("ButtonPressSuccess", true);
  co_await EndOfFrame{};
  HideAll({firstMechanicFolder, secondMechanicFolder});
  Appreciate(Praise::Perfect);
  _soundSucceed->Show();
}

Sequence GeneratePowerScript::LevelUpFailedCoroutines() {
  _playerAnims->SetBool("ButtonPressFailed", true);
  _playerAnims->SetBool("ButtonPressSuccess", false);
  ShowFailure();
  _camMan->TurnOffLevelUpParticles();
  // The bars stay in view for two beats and the failure text for two more, so the battle is told
  // after four beats, as it is when the generator fails.
  co_await Beats(2);
  HideAll({firstMechanicFolder, secondMechanicFolder});
  co_await Beats(2);
  co_await EndOfFrame{};
  CallGameCoreLevelUpFailed();
}

}  // namespace pellumar
