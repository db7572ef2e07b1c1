// The defence against the enemy's special attack. The player stops two timing bars; both in green earn the
// shield chance, in which three colours must be pressed in order against the clock.
#pragma once

#include "fight/audio/click_rotation.hpp"
#include "minigames/defence/defence_rules.hpp"
#include "minigames/shared/colour_input.hpp"
#include "minigames/shared/countdown.hpp"
#include "minigames/shared/mini_game.hpp"

namespace pellumar {

struct ShieldCue {
  Image* image = nullptr;
  Object* mask = nullptr;
  Object* highlight = nullptr;  // it is the one to press next
  Object* flames = nullptr;     // it has been pressed
  Component* shake = nullptr;
};

class DefenseSpecialScript : public MiniGame {
 public:
  Object* defenseFolder = nullptr;  // holds the bars and their covers
  std::array<TimingBar, 2> bars;
  Colour frameColour = kWhite;
  Object* frontCover = nullptr;  // up during the first bar
  Object* baseCover = nullptr;   // and during the second
  Button* stopButton = nullptr;

  Object* _shieldChanceText = nullptr;
  Component* textShake = nullptr;
  Object* _shieldMechFolder = nullptr;  // holds the cues, the colour buttons and the clock
  std::array<ShieldCue, 3> cues;
  CueSprites sprites;
  Component* cueFolderShake = nullptr;
  ColourButtons colourButtons;
  Countdown clock;
  Object* _shieldDirectiveA = nullptr;  // shown at the first chance
  Label* directiveText = nullptr;
  Object* timeIsUpText = nullptr;
  Object* _shieldFailedText = nullptr;

  ClickRotation clicks;
  SoundSource* _wrongButtonSound = nullptr;
  SoundSource* _beep = nullptr;
  SoundSource* _shieldChance = nullptr;
  SoundSource* _pressTheRightButton = nullptr;

  void StopsTheBar();
  void XButtonPush(CueColour colour) { Run(CheckValueCoroutines(colour)); }

 private:
  void Open() override;
  void Close() override { barRuns_ = _shieldButtonInputTime = false; }
  void Update() override;

  // The bars and the outcomes, in defence.cpp.
  Sequence EnablePreparationCoroutines();
  Sequence TellThePlayerToGetReadyCoroutines() override;
  void StartBar();
  Sequence StartSecondBarCoroutines();
  Sequence DoingFirstCalculationCoroutines();
  Sequence BlinkFrame(Image* frame);
  Sequence BlockingFailedCoroutines(int damageBlocked);
  Sequence BlockOnlyCoroutines();
  Sequence ShieldSuccessCoroutine();
  Sequence CloseFolderAndRunEnemySpecialAnimation();

  // The shield chance, in shield_chance.cpp.
  Sequence GoToShieldChanceCorotines();
  Sequence Demonstrate();
  Sequence CueAndButtonsFlashingCoroutines();
  Sequence BeforeTimeRunsOutCoroutines();
  Sequence TellPlayerToGetReady2();
  Sequence CheckValueCoroutines(CueColour valueDeliver);
  void AcceptPress();
  void StartInputAllOver();
  void Highlight(int cue);
  void ShowMasks(bool shown);
  Sequence ShieldFailed();
  Sequence BlinkingTimeTextCoroutines();

  int defenseBarNumber = 1;
  bool barRuns_ = false;
  ShieldColours colours_{};
  int urutanButton = 1;  // "button order": the cue to press next, from 1
  int _shieldChanceNumber = 0;
  bool _shieldButtonInputTime = false;  // the clock runs
};

}  // namespace pellumar
