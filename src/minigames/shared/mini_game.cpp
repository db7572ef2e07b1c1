/*
 * Frames each turn of a mini-game. Enabling fetches the scene's managers and then calls the game's
 * Open, which may thus use them; disabling hides the shared prompts and then calls its Close.
 */
#include "minigames/shared/mini_game.hpp"

#include "fight/battle/state_machine.hpp"
#include "fight/registry.hpp"

namespace pellumar {
namespace {

constexpr float kTitleBlink[] = {1, 0.5f, 1, 0.5f};

}  // namespace

void MiniGame::OnEnable() {
  _gamecore = StaticScript::_sceneGameCore;
  _animationMan = StaticScript::_sceneActionAnimation;
  _audioMan = StaticScript::_sceneAudioManager;
  _camMan = StaticScript::_sceneCamManager;
  _poolMan = StaticScript::_scenePoolManager;
  Open();
}

void MiniGame::OnDisable() {
  // Never set back to 1 here, so the shorter opening lasts from the second turn on.
  _fasterText = 0.5f;
  HideAll({titleText, readyText, goText});
  if (tutorialFolder) tutorialFolder->Hide();
  Close();
}

Sequence MiniGame::BlinkMechanicTitleCoRoutines(float unit) {
  co_await Blink(titleText, kTitleBlink, unit);
  // With a tutorial still there, nothing here starts the get-ready sequence.
  if (tutorialFolder) {
    tutorialFolder->Show();
  } else {
    TellThePlayerToGetReady();
  }
}

Sequence MiniGame::AnnounceReady(float seconds) {
  co_await ShowFor(readyText, seconds);
  co_await Seconds{0.2f};
}

void MiniGame::Appreciate(Praise praise) {
  AppreciationTextScript::_AppTextCode = praise;
  _gamecore->AppreciatePlayer();
}

}  // namespace pellumar
