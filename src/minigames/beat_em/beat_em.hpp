// The player's attack turn: each press of the colour that the main cue shows queues one hit of the hero.
#pragma once

#include <optional>

#include "fight/audio/click_rotation.hpp"
#include "fight/battle/mini_game_bases.hpp"
#include "minigames/beat_em/cue_row.hpp"
#include "minigames/shared/countdown.hpp"
#include "minigames/shared/mini_game.hpp"

namespace pellumar {

// A turn is praised when it comes within one hit of its limit.
std::optional<Praise> PraiseForTurn(int hits, int limit, int mistakes);

class BeatEmScript : public MiniGame, public BeatEmLimits {
 public:
  CueRow cueRow;
  ColourButtons colourButtons;
  Countdown clock;
  Image* sliceImage = nullptr;  // the combo gauge
  Object* FlamingHot = nullptr;
  Object* ComboTextContainer = nullptr;
  Label* ComboNumberText = nullptr;
  Component* CueShake = nullptr;
  Component* ComboTextShake = nullptr;
  Component* BeatTitleEmShake = nullptr;
  ClickRotation clicks;
  SoundSource* _wrongButtonSound = nullptr;

  void XButtonPush(CueColour colour);

 private:
  void Open() override { Run(EnableCoroutine()); }
  void Close() override;
  void Update() override;

  Sequence EnableCoroutine();
  Sequence EnablePreparationCoroutines();
  Sequence TellThePlayerToGetReadyCoroutines() override;
  void CountDown();
  void MoveGauge();

  Sequence CheckValueCoroutines(CueColour ValueDeliver);
  void QueueHit();
  Sequence WrongButtonPenalty();
  Sequence StartNewSlideVariation();
  void ShowCombo();
  void RestartComboTimer();
  Sequence TurnOffComboText();

  void CloseInput();
  void WaitForAnimationDone();
  Sequence WaitForAnimationDoneCoroutines();
  void BeatEmInputClosed();
  Sequence BeatEmHasEnded();

  CueQueue cues_;
  int NumberOfActivation = 0;
  int attackNumber = 0;   // right presses of this turn
  int AmountOfCombo = 0;  // and those since the last wrong one
  int MistakeDone = 0;
  float ComboSliceValue = 0;       // where the gauge is heading
  bool BeatEmComboResult = false;  // it has been full in this turn
  bool BeatEmNow = false;          // input is open
  SequenceId comboTimer_ = SequenceId::None;
};

}  // namespace pellumar
