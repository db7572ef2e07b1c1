/*
 * Plays the enemy's attacks one after another, each as a chain of sequences. Preparation rewinds
 * the bar, the ready call opens the input, and Update sweeps the pointer until a stop. The stop is
 * graded into damage, mana and praise, and then the hero's block and the enemy's attack are
 * played. What follows is a level-up chance, a defeat, the next attack through RestartDefending,
 * or the end of the turn.
 */
#include "minigames/blocking/enemy_attack.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/cameras/camera_manager.hpp"
#include "fight/fighters/director.hpp"
#include "fight/hud/health_bars.hpp"
#include "minigames/blocking/block_rules.hpp"
#include "platform/animation/animator.hpp"

namespace pellumar {
namespace {

using Stats = THEPLAYERSTATS;

constexpr int kRollsUntilTheBarStops = 7;

// An attack beyond the third has no animation or damage of its own.
bool HasOwnAttack(int attack) { return attack <= std::ssize(Stats::enemyDamage); }

}  // namespace

void EnemyAttckScript::Open() {
  StopingButton->Owner().local.scale = Vec3(1);
  Run(EnablePreparationCoroutines());
  Run(BlinkMechanicTitleCoRoutines(_fasterText));
}

void EnemyAttckScript::Close() {
  startBlocking = false;
  _animationMan->SetAnimationSpeedNormal();
  ImageContainer->Hide();
}

Sequence EnemyAttckScript::EnablePreparationCoroutines() {
  for (std::size_t i = 0; i < _level_Color.size(); ++i) {
    // A level that is not a whole number from 1 to 4 leaves the frame's colour as it was.
    if (Stats::enemyLevel == static_cast<float>(i + 1)) bar.frame->colour = _level_Color[i];
  }
  ShowAttackNumber(1);
  _animationMan->SetEnemyAttackAnimation(1);
  co_await EndOfFrame{};
  NumberOfAttacks = static_cast<int>(Stats::EnemyAttackNumber);
  co_await EndOfFrame{};
  ResetBar();
  co_await EndOfFrame{};
  _numberOfRolls = 0;
}

void EnemyAttckScript::ShowAttackNumber(int attack) {
  currentAttackNumber = attack;
  _BarNumber->text = fmt::format("{:02}", attack);
}

void EnemyAttckScript::ResetBar() {
  // Stays locked until ActivatingEnemyAttackUICoroutines, so that a press cannot stop a bar that
  // is not running yet.
  StopingButton->interactable = false;
  bar.Rewind(0.745f, {Stats::playerDefenseYellowSize, Stats::playerDefenseGreenSize},
             Stats::playerDefenseSpeed);
}

Sequence EnemyAttckScript::TellThePlayerToGetReadyCoroutines() {
  ImageContainer->Show();
  co_await Beats(0.5f);
  co_await AnnounceReady(_fasterText);
  co_await ShowFor(goText, _fasterText * 0.8f);
  co_await EndOfFrame{};
  co_await ActivatingEnemyAttackUICoroutines();
}

Sequence EnemyAttckScript::ActivatingEnemyAttackUICoroutines() {
  co_await Seconds{0.5f};
  _audioMan->MidSwisshSound();
  startBlocking = StopingButton->interactable = true;
}

void EnemyAttckScript::Update() {
  if (!startBlocking) return;
  const TimingBar::Passed passed = bar.Sweep(Time().delta);
  if (passed.intoWindow) _buttonClick1->Play();
  if (!passed.top) return;
  _audioMan->MidSwisshSound();
  // The seventh top stops the bar just as a press would, so the turn goes on even if the player
  // does nothing.
  if (++_numberOfRolls == kRollsUntilTheBarStops) StopsTheBar();
}

void EnemyAttckScript::StopsTheBar() {
  // Closed first, so that neither Update nor another press stops the same bar twice.
  startBlocking = StopingButton->interactable = false;
  _buttonClick1->Play();
  _audioMan->Suction();
  Run(StopButtonPushedVisualEffect());
  bar.PinPointer(0.005f);
  Run(BlinkTheUI());
}

Sequence EnemyAttckScript::StopButtonPushedVisualEffect() {
  Vec3& scale = StopingButton->Owner().local.scale;
  scale = {0.8f, 0.8f, 1};
  co_await EndOfFrame{};
  // Gives the next attack its full seven tops.
  _numberOfRolls = 0;
  co_await EndOfFrame{};
  scale = {0.7f, 0.7f, 1};
  co_await Seconds{0.5f};
  scale = Vec3(1);
}

Sequence EnemyAttckScript::BlinkTheUI() {
  CalCulatingResult();
  co_await Beats(0.5f);
  for (int step = 0; step < 4; ++step) {
    ImageContainer->SetShown(step % 2 == 1);
    _beep->Play();
    co_await Beats(0.3f);
  }
  ImageContainer->Hide();
  co_await PlayEnemyAttackAnimationCoroutines();
}

void EnemyAttckScript::CalCulatingResult() {
  // In this mode a yellow stop counts as green, but a miss stays a miss.
  if (_gamecore->_GodMode_True && bar.Grade() != StopGrade::Missed) bar.MoveIntoGreen();
  animToPlay = bar.Grade();
  const BlockOutcome block = BlockFor(animToPlay);
  // With two attacks each green stop gives 4 / 2 = 2 mana, so a turn of greens gives 4 however
  // many attacks it has.
  Stats::playerCurrentMana += block.manaPerTurn / Stats::EnemyAttackNumber;
  if (HasOwnAttack(currentAttackNumber)) {
    // An attack of 200 stopped in yellow costs 200 * 0.9 = 180.
    HealthBarManager::SubtractPlayerDamage = Stats::enemyDamage[currentAttackNumber - 1] * block.damageShare;
  }
  if (block.praise) {
    Appreciate(*block.praise);
  } else {
    _wrongButtonSound->Play();
  }
  _animationMan->CachingPlayerDamage();
}

Sequence EnemyAttckScript::PlayEnemyAttackAnimationCoroutines() {
  ActionAnimationManager& director = *_animationMan;
  director.SetAnimationSpeedNormal();
  _gamecore->ShowHealthBar();
  co_await Seconds{0.3f};

  // Lowered before the animation starts, so that the wait below cannot end on a flag left from an
  // earlier block.
  director._isBlockReady = false;
  const bool lethal =
      Stats::playerCurrentHealth < static_cast<float>(director._healthbarmanager->cachedPlayerDamage);
  director.PlayerAnims->Play(lethal ? "hit_died" : BlockFor(animToPlay).heroState);
  _camMan->ToggleActionCam = 1;
  co_await Until{[&director] { return director._isBlockReady; }};

  // Raised before the attack starts, because the waits below end when the flags fall. Raised
  // later, they could overwrite an early fall and the wait would never end.
  director._waitForEA = director._waitForImpact = true;
  director.PlayOpponentAttack();
  _camMan->SwitchToActionCam();
  co_await Seconds{2};
  co_await Until{[&director] { return !director._waitForImpact; }};
  co_await EndOfFrame{};

  // Even a lethal hit opens the chance.
  if (Stats::LevelUpChanceIsDue()) {
    _gamecore->StartLevelUpChance();
    co_return;
  }
  co_await EndOfFrame{};
  co_await Until{[&director] { return !director._waitForEA; }};

  // Defeat is tested first, so a hero who falls to the last attack loses instead of going on to
  // the calculation.
  if (Stats::playerCurrentHealth <= 0) {
    _gamecore->SetPlayerLose();
  } else if (currentAttackNumber == NumberOfAttacks) {
    _gamecore->CalculateAfterReceivingAttack();
  } else {
    Run(RestartDefending());
  }
}

Sequence EnemyAttckScript::RestartDefending() {
  // Comes first because the animation below is chosen by the new number.
  ShowAttackNumber(currentAttackNumber + 1);
  co_await EndOfFrame{};
  bar.ChangeColorToGreen();
  if (HasOwnAttack(currentAttackNumber)) _animationMan->SetEnemyAttackAnimation(currentAttackNumber);
  _gamecore->HideHealthbar();
  co_await EndOfFrame{};
  ResetBar();
  co_await Beats(1);
  TellThePlayerToGetReady();
}

}  // namespace pellumar
