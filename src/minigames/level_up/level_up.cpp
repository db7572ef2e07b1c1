/*
 * Runs the first half of the level-up chance, the generator. Opening starts the preparation and
 * the title side by side; the get-ready sequence then waits for the hero's stance and sets the
 * gauge and its clock going together. Each update drains the gauge until the clock falls below
 * zero, and the result leads on to the bars or to a reported failure.
 */
#include "minigames/level_up/level_up.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/spawner.hpp"
#include "platform/animation/animator.hpp"

namespace pellumar {

void GeneratePowerScript::Open() {
  Run(EnablePreparationCoroutines());
  Run(BlinkMechanicTitleCoRoutines(_fasterText));
}

void GeneratePowerScript::Close() {
  startPowerGeneration = startingSecondMech = false;
  HideAll({secondMechanicFolder, resultTextFolder, keepItStillText, _soundSucceed, _soundFailed});
}

Sequence GeneratePowerScript::EnablePreparationCoroutines() {
  generatorImage->colour = kWhite;
  playOnce = false;
  HideAll({timeYourPower, generatorClock.timeText, fillBarFrame});
  fullScreenButton->interactable = false;
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  firstMechanicFolder->Show();
  _playerAnims = &_playerContainer->GetBelow<Animator>();
  co_await EndOfFrame{};
  // Cleared so that the wait in TellThePlayerToGetReadyCoroutines ends on a stance reported since
  // this opening.
  _playerToLevelUp_IdleStance = false;
  co_await EndOfFrame{};
  generatorImage->SetFill(0);
  unpassed = true;
  co_await EndOfFrame{};
  // Even with a zero here, GeneratorDrain takes 0.03 a second once the gauge is at 0.5 or above.
  downForce = GAMECORESCRIPT::commenceGodMode ? 0 : THEPLAYERSTATS::LevelUpDownForce;
}

Sequence GeneratePowerScript::TellThePlayerToGetReadyCoroutines() {
  co_await Until{[] { return _playerToLevelUp_IdleStance; }};
  co_await Beats(0.5f);
  readyText->Show();
  co_await Beats(0.5f);
  fillBarFrame->Show();
  co_await Beats(0.5f);
  generatorClock.Set(timeAvailable);
  generatorClock.timeText->Show();
  readyText->Hide();
  co_await Seconds{0.2f};
  _audioMan->PantingSoundOff();
  co_await ShowFor(goText, _fasterText * 0.8f);
  _poolMan->DeactivateStage();
  startPowerGeneration = fullScreenButton->interactable = true;
}

void GeneratePowerScript::Update() {
  if (startPowerGeneration) StepGenerator();
  if (startingSecondMech) StepBars();
}

void GeneratePowerScript::AddingPower() {
  generatorImage->SetFill(generatorImage->Fill() + buttonForce);
  Run(clicks.PlaysoundCoroutines());
}

void GeneratePowerScript::StepGenerator() {
  generatorClock.Tick();
  const float fill = generatorImage->Fill();
  generatorImage->SetFill(fill - Time().delta * GeneratorDrain(fill, downForce));
  if (generatorClock.left < 0) {
    // Cleared at once, so that a turn is judged a single time. The rest of this step still runs
    // and brings the prompt up to date.
    startPowerGeneration = false;
    Run(CalculatesResult());
  }
  ShowWhetherAboveLine();
  _playerAnims->PlayFrom("level_up_generate_one", generatorImage->Fill());
}

void GeneratePowerScript::ShowWhetherAboveLine() {
  const bool above = generatorImage->Fill() > kGeneratorLine;
  // unpassed holds the last answer inverted, so the two are equal only when the gauge has crossed
  // the line. A rise from 0.83 to 0.89 compares true with true and switches the prompt; the next
  // frame compares true with false and leaves it.
  if (above == unpassed) {
    unpassed = !above;
    keepItStillText->SetShown(above);
    generatorImage->colour = above ? kSignalRed : kWhite;
  }
  if (!above) return;
  if (!std::exchange(playOnce, true)) Appreciate(Praise::Good);
  keepItStillTextShake->Enable();
}

Sequence GeneratePowerScript::CalculatesResult() {
  // The button is locked only after this wait, so a tap later in the same frame still counts.
  co_await EndOfFrame{};
  fullScreenButton->interactable = false;
  // The mark lies just below the line of the prompt: a gauge that ends at 0.842 passes although
  // the prompt is off.
  if (generatorImage->Fill() > kGeneratorPassMark) {
    keepItStillText->Hide();
    _playerAnims->SetBool("GenerationSuccess", true);
    Run(StartSecondMechanicCorotines());
    Appreciate(Praise::Awesome);
  } else {
    _playerAnims->SetBool("GenerationFailed", true);
    Run(ShowFailedTextCoroutines());
  }
}

void GeneratePowerScript::ShowFailure() {
  _animationMan->LevelUpFailedGrunt();
  ShowAll({_soundFailed, resultTextFolder});
}

Sequence GeneratePowerScript::ShowFailedTextCoroutines() {
  ShowFailure();
  co_await Beats(4);
  CallGameCoreLevelUpFailed();
}

void GeneratePowerScript::CallGameCoreLevelUpFailed() {
  // The chance and the mana are gone before the battle hears of the failure, so its handler
  // already finds them spent.
  THEPLAYERSTATS::CanLevelUp = false;
  THEPLAYERSTATS::playerCurrentMana = 0;
  _gamecore->LevelUpIsFailed();
}

}  // namespace pellumar
