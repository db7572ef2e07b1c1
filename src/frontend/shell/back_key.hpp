// What the back key opens: the pause panel in a battle, and the quit panel in the menus.
#pragma once

#include "platform/device.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

class GAMECORESCRIPT;
class SoundSource;
class VFXManagerScript;

class BackButtonScript : public Component {
 public:
  Object* _pauseButton = nullptr;
  Object* _resumeButton = nullptr;
  Object* _pausedGameContainer = nullptr;
  GAMECORESCRIPT* _gamecore = nullptr;
  SoundSource* _buttonClick1 = nullptr;
  SoundSource* _backbuttonClick = nullptr;
  VFXManagerScript* _vfxManager = nullptr;

  void BackPressed();
  void ContinueGame();
  void TogglePause() { _pausedGameContainer->IsShown() ? ContinueGame() : BackPressed(); }
  // The gate sets time going again as it closes.
  void ToFrontAgain();
  void ExitApplication() { QuitApplication(); }

 private:
  void OnEnable() override { ShowPaused(false); }
  // The panel is no child of this object, since it has to lie over the gate.
  void OnDisable() override { ShowPaused(false); }
  void ShowPaused(bool paused);
};

class EscapeButtonScript : public Component {
 public:
  Object* _escapeContainer = nullptr;

  void ToggleQuitPanel() { _escapeContainer->SetShown(!_escapeContainer->IsShown()); }
  void ContinueThisGame() { _escapeContainer->Hide(); }
  void ExitThisApp() { QuitApplication(); }

 private:
  void OnEnable() override { ContinueThisGame(); }
  void OnDisable() override { ContinueThisGame(); }
};

}  // namespace pellumar
