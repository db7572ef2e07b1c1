// The hero's one chance in a battle to take a stronger form. The player keeps a draining gauge filled by
// tapping, and then stops three timing bars in a row.
#pragma once

#include "fight/audio/click_rotation.hpp"
#include "fight/battle/mini_game_bases.hpp"
#include "minigames/level_up/level_up_rules.hpp"
#include "minigames/shared/countdown.hpp"
#include "minigames/shared/mini_game.hpp"
#include "minigames/shared/timing_bar.hpp"

namespace pellumar {

class Animator;

class GeneratePowerScript : public MiniGame, public LevelUpStance {
 public:
  float buttonForce = 0.06f;  // the charge of one tap
  float timeAvailable = 8;
  Object* _playerContainer = nullptr;

  Object* firstMechanicFolder = nullptr;  // the generator
  Object* fillBarFrame = nullptr;
  Image* generatorImage = nullptr;
  Button* fullScreenButton = nullptr;
  Object* keepItStillText = nullptr;
  Component* keepItStillTextShake = nullptr;
  Countdown generatorClock;

  Object* secondMechanicFolder = nullptr;  // the three bars
  Object* timeYourPower = nullptr;
  Component* textShake = nullptr;
  std::array<TimingBar, kLevelUpBars> bars;
  Object* backPage = nullptr;
  Object* frontPage = nullptr;  // holds the bar that counts
  Button* stopButton = nullptr;
  Countdown barClock;

  Object* resultTextFolder = nullptr;  // tells of a failure; success is the hero's own show
  Object* _soundSucceed = nullptr;
  Object* _soundFailed = nullptr;
  ClickRotation clicks;
  SoundSource* _SuccessSound = nullptr;
  SoundSource* _wrongButtonSound = nullptr;

  void AddingPower();
  void StopsTheBar();
  void BringAllToFront();
  void BringAllToBack();

 private:
  void Open() override;
  void Close() override;
  void Update() override;

  // The generator, in level_up.cpp.
  Sequence EnablePreparationCoroutines();
  Sequence TellThePlayerToGetReadyCoroutines() override;
  void StepGenerator();
  void ShowWhetherAboveLine();
  Sequence CalculatesResult();
  void ShowFailure();
  Sequence ShowFailedTextCoroutines();
  void CallGameCoreLevelUpFailed();

  // The three bars, in level_up_bars.cpp.
  Sequence StartSecondMechanicCorotines();
  Sequence BlinkTitle2Coroutines();
  Sequence TellThePlayerToGetReadyCoroutines2();
  TimingBar& CurrentBar() { return bars[currentOrder - 1]; }
  void StartBar();
  void StepBars();
  Sequence GoToNextBar();
  Sequence LevelUpSuccessCoroutines();
  Sequence LevelUpFailedCoroutines();

  Animator* _playerAnims = nullptr;
  float downForce = 0.2f;
  bool startPowerGeneration = false;
  bool unpassed = true;   // the gauge is not above the line
  bool playOnce = false;  // crossing it has been praised

  bool startingSecondMech = false;  // the bars' clock runs
  bool barMoves_ = false;
  int currentOrder = 1;
  float YellowSize = 0;
};

}  // namespace pellumar
