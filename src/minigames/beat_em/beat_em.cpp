/*
 * Runs a timed turn in which the player answers coloured cues. Enabling resets the counts and
 * draws the cues, and the call to get ready then sets BeatEmNow, without which Update does
 * nothing. A press is either queued as a hit, which brings up the next cue, or penalised. The turn
 * ends when the time runs out, the hit limit is reached or the enemy is beaten; if hits were
 * queued, their animations are waited for before the result is worked out and the object hidden.
 */
#include "minigames/beat_em/beat_em.hpp"

#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/fighters/director.hpp"
#include "platform/device.hpp"

namespace pellumar {
namespace {

constexpr int kHighestHitLimit = 30;

}  // namespace

std::optional<Praise> PraiseForTurn(int hits, int limit, int mistakes) {
  // With a limit of 10, 9 or 10 hits earn praise and 8 earn none.
  if (hits < limit - 1) return std::nullopt;
  return mistakes > 0 ? Praise::Great : Praise::Perfect;
}

void BeatEmScript::Close() {
  CloseInput();
  cueRow.Conceal();
  sliceImage->SetFill(0);
}

Sequence BeatEmScript::EnableCoroutine() {
  colourButtons.DeactivateAllButtons();
  FlamingHot->Hide();
  BeatEmComboResult = false;
  co_await EndOfFrame{};
  BeatTitleEmShake->Enable();
  Run(BlinkMechanicTitleCoRoutines(_fasterText));
  clicks._soundNumber = 1;
  colourButtons.ShowNonePressed();
  co_await EndOfFrame{};
  cueRow.Conceal();
  ++NumberOfActivation;
  co_await EndOfFrame{};
  // The count outlives the hiding of the object, so the cues are placed on the first activation
  // only.
  if (NumberOfActivation == 1) cueRow.CuePlacement();
  co_await EnablePreparationCoroutines();
}

Sequence BeatEmScript::EnablePreparationCoroutines() {
  clock.Set(BeatEmTime);
  co_await EndOfFrame{};
  AmountOfCombo = MistakeDone = attackNumber = 0;
  co_await EndOfFrame{};
  ComboSliceValue = 0;
  cues_ = CueQueue::Draw(Dice());
}

Sequence BeatEmScript::TellThePlayerToGetReadyCoroutines() {
  co_await Beats(0.5f);
  co_await AnnounceReady(_fasterText);
  cueRow.Reveal(cues_);
  co_await ShowFor(goText, 0.8f);
  colourButtons.ActivateAllButton();
  BeatEmNow = true;
  gamecore->ShowHealthBar();
}

void BeatEmScript::Update() {
  if (!BeatEmNow) return;
  CountDown();
  cueRow.Slide(Time().delta);
  MoveGauge();
}

void BeatEmScript::CountDown() {
  // The update that uses up the time can leave the clock below zero; the next one brings it back
  // to 0 and ends the turn.
  clock.Set(std::max(clock.left, 0.f));
  if (clock.left > 0) {
    clock.left -= Time().delta;
  } else if (attackNumber > 0) {
    WaitForAnimationDone();
  } else {
    BeatEmInputClosed();
  }
}

void BeatEmScript::MoveGauge() {
  if (ComboSliceValue == 1) return;
  // The fill follows the combo's share at a rate of one whole gauge a second, up after hits and
  // down after a mistake.
  if (ComboSliceValue >= sliceImage->Fill()) sliceImage->SetFill(sliceImage->Fill() + Time().delta);
  if (sliceImage->Fill() >= ComboSliceValue) sliceImage->SetFill(sliceImage->Fill() - Time().delta);
}

void BeatEmScript::XButtonPush(CueColour colour) {
  colourButtons.ShowPressed(colour);
  Run(CheckValueCoroutines(colour));
}

Sequence BeatEmScript::CheckValueCoroutines(CueColour ValueDeliver) {
  // Presses stay ignored until the next slide or the end of the penalty turns the buttons on
  // again, so one cue is not answered twice.
  colourButtons.IgnorePresses();
  if (ValueDeliver == cues_.CurrentValue()) {
    QueueHit();
  } else {
    Run(WrongButtonPenalty());
  }
  co_await EndOfFrame{};
  if (THEPLAYERSTATS::EnemyIsBeaten()) WaitForAnimationDone();
}

void BeatEmScript::QueueHit() {
  cueRow.SliderStopped();
  Run(StartNewSlideVariation());
  ++attackNumber;
  ++AmountOfCombo;
  // The casts keep the fraction: 3 hits of 4 needed give 0.75, where whole numbers would give 0.
  ComboSliceValue = static_cast<float>(AmountOfCombo) / static_cast<float>(MAxComboNeeded);
  ComboNumberText->text = std::to_string(AmountOfCombo);
  actionAnimation->BeatEmAddQueue();
  if (attackNumber == MaximumAttackNumbers) {
    cueRow.Conceal();
    // Also stops the slide started above, which would otherwise turn the buttons on again after
    // the last hit.
    WaitForAnimationDone();
  }
}

Sequence BeatEmScript::WrongButtonPenalty() {
  colourButtons.DeactivateAllButtons();
  CueShake->Enable();
  ++MistakeDone;
  _wrongButtonSound->Play();
  // A full gauge is kept through a mistake, though the count restarts and the next hit works the
  // share out anew.
  if (ComboSliceValue < 1) ComboSliceValue = 0;
  AmountOfCombo = 0;
  co_await Seconds{0.2f};
  colourButtons.ActivateAllButton();
}

Sequence BeatEmScript::StartNewSlideVariation() {
  clicks.PlayCurrent();
  co_await EndOfFrame{};
  ++clicks._soundNumber;
  cues_.Advance(DrawCueColour(Dice()));
  cueRow.StartSlide(cues_);
  ShowCombo();
  co_await EndOfFrame{};
  // The sounds go round 1, 2, 3 and back to 1.
  if (clicks._soundNumber > 3) clicks._soundNumber = 1;
  colourButtons.ActivateAllButton();
  RestartComboTimer();
}

void BeatEmScript::ShowCombo() {
  // BeatEmComboResult lets this happen once a turn; EnableCoroutine clears it.
  if (ComboSliceValue >= 1 && !BeatEmComboResult) {
    FlamingHot->Show();
    CueShake->Enable();
    BeatEmComboResult = true;
    Appreciate(Praise::Good);
  }
  if (AmountOfCombo > 2) {
    ComboTextContainer->Show();
    ComboTextShake->Enable();
  }
  RestartComboTimer();
}

void BeatEmScript::RestartComboTimer() {
  // The old timer goes first, so that the text stays for half a second after the latest hit and is
  // not hidden early by an earlier one's timer.
  Stop(comboTimer_);
  if (ComboTextContainer->IsShown()) comboTimer_ = Run(TurnOffComboText());
}

Sequence BeatEmScript::TurnOffComboText() { return ShowFor(ComboTextContainer, 0.5f); }

void BeatEmScript::CloseInput() {
  // Stops the sequences that could turn the buttons on again. Callers must therefore start their
  // own sequence after this call, not before it.
  StopSequences();
  BeatEmNow = false;
  ComboTextContainer->Hide();
  colourButtons.DeactivateAllButtons();
  cueRow.SliderStopped();
}

void BeatEmScript::WaitForAnimationDone() {
  CloseInput();
  Run(WaitForAnimationDoneCoroutines());
}

Sequence BeatEmScript::WaitForAnimationDoneCoroutines() {
  // Holds the result back until as many attacks have been animated as hits were queued.
  co_await Until{[this] { return attackNumber == totalAttackAnimation; }};
  co_await Seconds{0.3f};
  BeatEmInputClosed();
}

void BeatEmScript::BeatEmInputClosed() {
  CloseInput();
  Run(BeatEmHasEnded());
  if (const auto praise = PraiseForTurn(attackNumber, MaximumAttackNumbers, MistakeDone)) Appreciate(*praise);
}

Sequence BeatEmScript::BeatEmHasEnded() {
  gamecore->CalculatesAfterBeatEm();
  co_await Seconds{1};
  // A finished turn raises the limit for the next by one, up to 30.
  if (MaximumAttackNumbers < kHighestHitLimit) ++MaximumAttackNumbers;
  Owner().Hide();
}

}  // namespace pellumar
