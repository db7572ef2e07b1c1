/*
 * Takes the player through two timing bars and turns their grades into the damage of the enemy's
 * special. StartBar opens the input for the bar that defenseBarNumber picks, Update sweeps it, and
 * StopsTheBar closes the input and goes on to the second bar or to the calculation. Two greens
 * lead to the shield chance, any other result to a partly blocked hit. The outcomes store their
 * damage before they meet in CloseFolderAndRunEnemySpecialAnimation, which starts the attack.
 */
#include "minigames/defence/defence.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/fighters/director.hpp"
#include "platform/device.hpp"
#include "progress/unlock_flags.hpp"

namespace pellumar {
namespace {

using Stats = THEPLAYERSTATS;

// Makes both windows 30% larger than the player's stats: a yellow size of 0.1 becomes 0.13.
constexpr float kWindowWidening = 1.3f;

int DrawScatter() { return Dice().Int(1, 1000); }

void MarkIfGreen(TimingBar& bar) {
  if (bar.Grade() == StopGrade::Green) bar.frame->colour = bar.fill->colour = kSignalGreen;
}

}  // namespace

void DefenseSpecialScript::Open() {
  Run(EnablePreparationCoroutines());
  Run(BlinkMechanicTitleCoRoutines(1));
}

Sequence DefenseSpecialScript::EnablePreparationCoroutines() {
  for (const ShieldCue& cue : cues) cue.image->sprite = sprites.QuestionSprite;
  // These are static and would carry over from the last special. A partly blocked hit sets
  // neither, so it relies on both being false here.
  ActionAnimationManager::_playerShieldResult = ActionAnimationManager::_playerBlockResult = false;
  HideAll({timeIsUpText, _shieldFailedText, _shieldMechFolder, _shieldChanceText, _shieldDirectiveA,
           &stopButton->Owner(), defenseFolder, baseCover});
  stopButton->interactable = false;
  const BarWindows windows{Stats::playerDefenseYellowSize * kWindowWidening,
                           Stats::playerDefenseGreenSize * kWindowWidening};
  for (TimingBar& bar : bars) bar.Reset(0.74f, windows, Stats::playerDefenseSpeed);
  co_await EndOfFrame{};
  for (TimingBar& bar : bars) {
    bar.frame->Owner().Show();
    bar.frame->colour = frameColour;
  }
  defenseBarNumber = 1;
}

Sequence DefenseSpecialScript::TellThePlayerToGetReadyCoroutines() {
  frontCover->Show();
  co_await Seconds{0.5f};
  readyText->Show();
  co_await Seconds{0.5f};
  defenseFolder->Show();
  co_await Seconds{0.5f};
  readyText->Hide();
  co_await Seconds{0.5f};
  stopButton->Owner().Show();
  co_await ShowFor(goText, 0.8f);
  StartBar();
}

void DefenseSpecialScript::StartBar() {
  barRuns_ = stopButton->interactable = true;
  _audioMan->MidSwisshSound();
}

void DefenseSpecialScript::Update() {
  if (barRuns_) {
    const TimingBar::Passed passed = bars[defenseBarNumber - 1].Sweep(Time().delta);
    if (passed.intoWindow) _audioMan->ClickSound();
    if (passed.top) _audioMan->MidSwisshSound();
  }
  if (_shieldButtonInputTime) {
    clock.Tick();
    if (clock.left < 0) Run(ShieldFailed());
  }
}

void DefenseSpecialScript::StopsTheBar() {
  // The input stays closed while the frame blinks, until StartBar reopens it for the second bar.
  barRuns_ = stopButton->interactable = false;
  for (TimingBar& bar : bars) bar.PinPointer(0.01f);
  ++clicks._soundNumber;
  _audioMan->Suction();
  Run(defenseBarNumber == 1 ? StartSecondBarCoroutines() : DoingFirstCalculationCoroutines());
}

Sequence DefenseSpecialScript::StartSecondBarCoroutines() {
  defenseBarNumber = 2;
  MarkIfGreen(bars[0]);
  _beep->Play();
  co_await BlinkFrame(bars[0].frame);
  frontCover->Hide();
  baseCover->Show();
  StartBar();
}

Sequence DefenseSpecialScript::DoingFirstCalculationCoroutines() {
  int damageBlocked = 0;
  for (TimingBar& bar : bars) {
    // Lifts even a missed bar into green, so in this mode the shield chance is certain.
    if (GAMECORESCRIPT::commenceGodMode) bar.MoveIntoGreen();
    damageBlocked += PercentBlocked(bar.Grade());
  }
  // Praise here follows the first bar alone; the second counts through the sum.
  if (bars[0].Grade() == StopGrade::Green) Appreciate(Praise::Great);
  if (bars[0].Grade() == StopGrade::Yellow) Appreciate(Praise::Good);
  MarkIfGreen(bars[1]);
  co_await BlinkFrame(bars[1].frame);
  co_await EndOfFrame{};
  // Only two greens reach 7 + 7 = 14; a green and a yellow make 12.
  if (damageBlocked == kFullBlock) {
    Appreciate(Praise::Awesome);
    Run(GoToShieldChanceCorotines());
  } else {
    Run(BlockingFailedCoroutines(damageBlocked));
  }
}

Sequence DefenseSpecialScript::BlinkFrame(Image* frame) {
  // Takes 3 seconds and leaves the frame showing.
  for (int blink = 0; blink < 3; ++blink) {
    co_await Seconds{0.5f};
    frame->Owner().Hide();
    co_await Seconds{0.5f};
    frame->Owner().Show();
    _beep->Play();
  }
}

Sequence DefenseSpecialScript::BlockingFailedCoroutines(int damageBlocked) {
  // At most 12 per cent is blocked here, since 14 goes to the shield chance.
  Stats::_playerCurrentSpecialDamage =
      PartlyBlockedDamage(Stats::enemySpecialDamage, damageBlocked, DrawScatter());
  co_await EndOfFrame{};
  co_await CloseFolderAndRunEnemySpecialAnimation();
}

Sequence DefenseSpecialScript::BlockOnlyCoroutines() {
  Stats::_playerCurrentSpecialDamage = BlockOnlyDamage(Stats::enemySpecialDamage, DrawScatter());
  co_await EndOfFrame{};
  // A hit that takes exactly the remaining health does not count as blocked.
  ActionAnimationManager::_playerBlockResult =
      Stats::playerCurrentHealth > Stats::_playerCurrentSpecialDamage;
  co_await CloseFolderAndRunEnemySpecialAnimation();
}

Sequence DefenseSpecialScript::ShieldSuccessCoroutine() {
  // Stops the clock in Update at once, so that it cannot run out and start ShieldFailed while this
  // sequence waits.
  _shieldButtonInputTime = false;
  ++PlayerProgressScript::_rewarded_Spin_Number;
  Appreciate(Praise::Perfect);
  colourButtons.DeactivateAllButtons();
  Stats::_playerCurrentSpecialDamage = ShieldedDamage(Stats::enemySpecialDamage, DrawScatter());
  ActionAnimationManager::_playerShieldResult = ActionAnimationManager::_playerBlockResult = true;
  co_await BlinkingTimeTextCoroutines();
  // Must come before the attack is played, as it may change both the damage and the hero's health.
  CapShieldedDamage(Stats::_playerCurrentSpecialDamage, Stats::playerCurrentHealth);
  co_await EndOfFrame{};
  co_await CloseFolderAndRunEnemySpecialAnimation();
}

Sequence DefenseSpecialScript::CloseFolderAndRunEnemySpecialAnimation() {
  _gamecore->EnableWhiteSplashScreen();
  _shieldMechFolder->Hide();
  co_await Seconds{0.8f};
  _animationMan->PlayEnemySpecial();
  Owner().Hide();
  _audioMan->RevealSound();
}

}  // namespace pellumar
