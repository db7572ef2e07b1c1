/*
 * Pauses and resumes a battle by changing the buttons, the panel, the effects and the time scale
 * together, so whatever `BackPressed` stops, `ContinueGame` has to start again.
 */
#include "frontend/shell/back_key.hpp"

#include "fight/battle/state_machine.hpp"
#include "fight/hud/effects_switch.hpp"
#include "platform/audio/sound.hpp"

namespace pellumar {

void BackButtonScript::BackPressed() {
  _backbuttonClick->Play();
  ShowPaused(true);
  _vfxManager->DelayVFX();
  Time().timeScale = 0;
}

void BackButtonScript::ContinueGame() {
  ShowPaused(false);
  _vfxManager->VFXOnlyIfSetToTrue();
  Time().timeScale = 1;
  _buttonClick1->Play();
}

// Neither the panel nor the time scale is touched here; the panel goes when this component is
// disabled.
void BackButtonScript::ToFrontAgain() {
  _gamecore->BackToFrontButton();
  _backbuttonClick->Play();
}

void BackButtonScript::ShowPaused(bool paused) {
  _pauseButton->SetShown(!paused);
  _resumeButton->SetShown(paused);
  _pausedGameContainer->SetShown(paused);
}

}  // namespace pellumar
