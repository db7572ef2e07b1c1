/*
 * Plays special attacks on request through coroutines that spread their steps over frames and
 * seconds. In both components Update polls the public switches, and exchange makes each setting
 * count once. AnimTestScript first has to finish SoftLoadPrepare, while CharAnimControlScript
 * takes its animators and scripts from the containers in Start and uses those from then on.
 */
#include "devtools/tools/animation_tests.hpp"

#include "fight/cameras/camera_manager.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/registry.hpp"
#include "frontend/shell/soft_loader.hpp"
#include "legacy_menu/roster/pool_manager.hpp"
#include "platform/animation/animator.hpp"

namespace pellumar {

Sequence AnimTestScript::SoftLoadPrepare() {
  // Enabling the tool again closes the gate in Update until the stage has been prepared anew.
  stageIsReady_ = false;
  co_await EndOfFrame{};
  _softLoad->InstantiateControl_ActionCam_Container();
  co_await EndOfFrame{};
  _softLoad->InstantiateControl_StageCam_ArmatureXX();
  co_await EndOfFrame{};
  co_await Seconds{1};
  _camMan->ActivateStageCamera();
  co_await EndOfFrame{};
  _actionMan->GetStageCharacterScripts();
  _poolMan->ActivateDarkStage();
  _poolMan->TestStage();
  _directionContainer->Show();
  co_await Seconds{1};
  StaticScript::SelectOn = false;
  stageIsReady_ = true;
}

void AnimTestScript::Update() {
  // A switch set too early is not cleared here, so it takes effect in the first frame after the
  // stage is ready.
  if (!stageIsReady_) return;
  if (std::exchange(TestAnim, false)) Run(StartViewingAnim());
  if (std::exchange(PauseAnim, false)) {
    float& speed = _actionMan->PlayerAnims->speed;
    // Any speed other than 1 becomes 1, so a hero at 0.5 goes to full speed before he can be
    // paused.
    speed = speed != 1 ? 1 : 0;
  }
}

Sequence AnimTestScript::StartViewingAnim() {
  Animator& hero = *_actionMan->PlayerAnims;
  hero.Play("Fight Idle");
  co_await EndOfFrame{};
  _poolMan->ActivateDarkStage();
  hero.Play("PlayerSpecial");
  co_await Seconds{1};
  hero.SetBool("SpecialAttackReady", true);
}

void CharAnimControlScript::Start() {
  _playerAnim = &_playerContainer->GetBelow<Animator>();
  _enemyAnim = &_enemyContainer->GetBelow<Animator>();
  _playerScript = &_playerContainer->GetBelow<PlayerScript>();
  _enemyScript = &_enemyContainer->GetBelow<PlayerScript>();
}

void CharAnimControlScript::Update() {
  if (std::exchange(_playPlayerTest, false)) {
    Run(PlayerSpecialCoroutines());
    // Play is handled before pause, so a pause asked for in the same frame still counts for the
    // new sequence.
    pauseInitiated = false;
  }
  if (std::exchange(_pauseAnim, false)) {
    // The player's speed decides for both, which brings the two back in step if they differ.
    _playerAnim->speed = _enemyAnim->speed = _playerAnim->speed == 0 ? 1 : 0;
    pauseInitiated = true;
  }
}

Sequence CharAnimControlScript::PlayerSpecialCoroutines() {
  _poolMan->stages->ActivateDarkStage();
  _playerAnim->PlayFrom("level_up_success", 0);
  if (_hideEnemy) _enemyScript->MakeMeshHidden();
  co_await Seconds{2};
  _playerAnim->SetBool("SpecialAttackReady", true);
  co_await Seconds{_timeToWait};
  // The flag records that the pause switch was used, even if the fighters run again by now. With a
  // wait of 9 seconds, such a run gets 5 more once the player moves.
  if (pauseInitiated) {
    co_await Until{[this] { return _playerAnim->speed != 0; }};
    co_await Seconds{_timeToWait - 4};
  }
  _playerScript->KillAllCam();
  _playerAnim->Play("Fight Idle");
  // This does not depend on _hideEnemy, so clearing that switch during the sequence cannot leave
  // the enemy hidden.
  _enemyScript->MakeMeshVisible();
  _enemyAnim->Play("Fight Idle");
  pauseInitiated = false;
}

}  // namespace pellumar
