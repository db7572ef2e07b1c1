// The enemy's turn: the player blocks each of its one to three normal attacks by stopping a timing bar.
#pragma once

#include <array>

#include "minigames/shared/mini_game.hpp"
#include "minigames/shared/timing_bar.hpp"

namespace pellumar {

class SoundSource;

class EnemyAttckScript : public MiniGame {
 public:
  Object* ImageContainer = nullptr;  // holds the bar
  TimingBar bar;
  std::array<Colour, 4> _level_Color{};  // of the bar's frame, by the enemy's level
  Label* _BarNumber = nullptr;
  Button* StopingButton = nullptr;
  SoundSource* _buttonClick1 = nullptr;
  SoundSource* _wrongButtonSound = nullptr;
  SoundSource* _beep = nullptr;

  void StopsTheBar();

 private:
  void Open() override;
  void Close() override;
  void Update() override;

  Sequence EnablePreparationCoroutines();
  void ShowAttackNumber(int attack);
  void ResetBar();
  Sequence TellThePlayerToGetReadyCoroutines() override;
  Sequence ActivatingEnemyAttackUICoroutines();

  Sequence StopButtonPushedVisualEffect();
  Sequence BlinkTheUI();
  void CalCulatingResult();
  Sequence PlayEnemyAttackAnimationCoroutines();
  Sequence RestartDefending();

  bool startBlocking = false;  // the bar runs
  int NumberOfAttacks = 0;
  int currentAttackNumber = 0;  // from 1
  int _numberOfRolls = 0;       // tops reached since the last stop
  StopGrade animToPlay = StopGrade::Missed;
};

}  // namespace pellumar
