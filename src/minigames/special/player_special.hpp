// The hero's special attack: while the hero charges, the player has ten seconds to tap up its power.
#pragma once

#include "fight/audio/click_rotation.hpp"
#include "minigames/shared/countdown.hpp"
#include "minigames/shared/mini_game.hpp"

namespace pellumar {

class PlayerSpecialScript : public MiniGame {
 public:
  float TimeLeft = 0;  // above 0, every special opens with praise and earns its bonus

  Component* specialTextShake = nullptr;
  Object* PowerAdder = nullptr;  // holds all that follows
  Object* titleText2 = nullptr;
  Object* directionText = nullptr;
  Object* buttonMask = nullptr;  // marks where to tap
  Object* frameBar = nullptr;
  Image* fillBar = nullptr;
  Label* percentageText = nullptr;
  Countdown clock;
  Button* allScreenButton = nullptr;
  Component* _shakeTheScreen = nullptr;
  ClickRotation clicks;

  void AddRandomPercentage();

 private:
  void Open() override { Run(EnablePreparationCoroutines()); }
  void Close() override;
  void Update() override;

  Sequence EnablePreparationCoroutines();
  Sequence TellThePlayerToGetReadyCoroutines() override;
  void GoOpenThePowerAdderFolder();
  Sequence GoOpenThePowerAdderFolderCoroutines();
  Sequence SettingPowerAdderActiveCoroutines();
  Sequence ShowWhereToTap();
  void PlayPowerEffects();
  Sequence PowerAddingComplete();

  bool _bonusAcquired = false;
  int CurrentPercentage = 0;  // the power, which goes on beyond 100
  bool commencePowerAdder = false;
};

}  // namespace pellumar
