/*
 * Answers the events in a fighter's animations by signalling the battle, the director, the stage
 * and the audio manager. An event runs on the fighter whose animation raised it, so playerStatus
 * tells whether a call concerns that side or its opponent. In a special attack, the attacker
 * raises DefenseHits and BlockingHits, and the defender then raises BlockingEnd, which ends the
 * battle or passes the turn on. The managers come from StaticScript and must be registered before
 * the first event.
 */
#include "fight/fighters/fighter.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/mini_game_bases.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/cameras/camera_manager.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/fighter_mesh.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/registry.hpp"
#include "platform/animation/animator.hpp"

namespace pellumar {
namespace {

// These look the manager up at each call and do not test for null.
GAMECORESCRIPT& Battle() { return *StaticScript::_sceneGameCore; }
ActionAnimationManager& Director() { return *StaticScript::_sceneActionAnimation; }
AudioManagerScript& Audio() { return *StaticScript::_sceneAudioManager; }
StageSwitcher& Stages() { return *StaticScript::_scenePoolManager; }

void ReportIntroEnd(Side side) {
  (side == Side::Hero ? GAMECORESCRIPT::PlayerIntroEnds : GAMECORESCRIPT::EnemyIntroEnds) = true;
}

}  // namespace

void PlayerScript::EndIntro() {
  ReportIntroEnd(playerStatus);
  RestartVoiceCycle();
}

// The side is passed in and may differ from playerStatus. Unlike EndIntro, this also turns the
// cameras off, a moment later.
void PlayerScript::EndIntroOf(Side side) {
  ReportIntroEnd(side);
  Run(KillAllCamSoon());
}

void PlayerScript::EndPlayerEntry() {
  ReportIntroEnd(Side::Hero);
  Audio().PlayFigthMusic();
  StrongSound();
}

Sequence PlayerScript::PlayIntroMusicCoroutines() {
  co_await EndOfFrame{};
  // Chosen by the kind of fighter, not by its side: a monster in the hero's place gets the monster
  // music.
  if (_charIsHero) {
    Audio().PlayHeroIntroMusic();
  } else {
    Audio().PlayMonsterIntroMusic();
  }
}

void PlayerScript::GetReaction() {
  // Must be set before the call, because React reads the flag to learn who was hit.
  AskReactionNormal = true;
  Director().CalculatingReaction();
}

// While more presses are queued, the animator goes on to the next attack by itself.
void PlayerScript::EndAttack() {
  // With three presses queued, hits 1 and 2 return below and hit 3 ends the chain. A press before
  // the end of hit 3 makes it four, and the chain goes on. If React has cleared the queue, the
  // next finished hit ends the chain, as 1 is not less than 0.
  BeatEmLimits::totalAttackAnimation = ++CurrentAttackNumber;
  if (CurrentAttackNumber < ActionAnimationManager::NumberOfQueuedAnim) return;
  thisAnimator->SetBool("GoBE", false);
  thisAnimator->Play("Fight Idle");
  StaticScript::_sceneCamManager->SwitchToActionCam();
}

void PlayerScript::PauseEnemyAttack() {
  thisAnimator->speed = 0;
  CurrentAttackNumber = 0;
}

void PlayerScript::BlockReady() {
  // The animation stands still until something sets the speed again, as the director's
  // SetAnimationSpeed does.
  thisAnimator->speed = 0;
  Director()._isBlockReady = true;
}

void PlayerScript::DefenseHits() { Director().PlayDefenseHits(Opponent(playerStatus)); }

void PlayerScript::BlockingHits() {
  // Only the attacker's cameras go off, a tenth of a second later, while the defender's reaction
  // starts at once.
  Run(KillAllCamSoon());
  Director().PlayBlockingAnimation(Opponent(playerStatus));
  Audio().Suction();
}

// Whether the special attack that this fighter has just taken ends the battle.
bool PlayerScript::IsFinished() const {
  if (playerStatus == Side::Enemy) return THEPLAYERSTATS::EnemyIsBeaten();
  // With the shield up, a blow that takes the health to -20 does not finish the hero;
  // CheckBlockingEnd then puts it back to 1.
  return THEPLAYERSTATS::playerCurrentHealth <= 0 && !ActionAnimationManager::_playerShieldResult;
}

void PlayerScript::BlockingEnd() {
  // Raised by the defender, so a finished hero means defeat and a finished enemy means victory.
  if (!IsFinished()) {
    CheckBlockingEnd();
  } else if (playerStatus == Side::Hero) {
    Battle().SetPlayerLose();
  } else {
    Battle().SetPlayerWin();
  }
}

void PlayerScript::CheckBlockingEnd() {
  // Leaves a lost or won battle to BlockingEnd, so that it is not handed on to the next turn.
  if (IsFinished()) return;
  // The enemy was the defender, so it is the hero's attack that is over.
  if (playerStatus == Side::Enemy) return Battle().PlayerSpecialIsOver();

  if (THEPLAYERSTATS::playerCurrentHealth <= 0) THEPLAYERSTATS::playerCurrentHealth = 1;  // the shield held
  // The special is reported as over only if no level-up chance is due; otherwise the chance takes
  // its place.
  if (!THEPLAYERSTATS::LevelUpChanceIsDue()) return Battle().EnemySpecialIsOver();
  thisAnimator->Play("player_level_up_stance");
  Battle().StartLevelUpChance();
  StopSequences();
}

void PlayerScript::EndingAnimation() {
  // The enemy's "Knocked_B" raises this event too, and must not end the scene for the hero.
  if (playerStatus != Side::Hero) return;
  Battle()._gameAnimeEnd = true;
  KillAllCam();
}

void PlayerScript::EndEA() { Director()._waitForEA = false; }

void PlayerScript::LevelUpIdleReady() { LevelUpStance::_playerToLevelUp_IdleStance = true; }

void PlayerScript::LevelUpSuccessEnd() { Battle().LevelUpIsSuccess(); }

void PlayerScript::WhiteSplash() { Battle().EnableWhiteSplashScreen(); }

void PlayerScript::CamOn(BodyCam camera) {
  MakeMeshVisible();
  // Shows the chosen camera and hides the other two, so at most one of a fighter's cameras is on.
  for (const BodyCam each : kBodyCams) Camera[static_cast<int>(each)]->SetShown(each == camera);
  if (camera == BodyCam::C) GAMECORESCRIPT::_delaySpecialMove = false;
}

void PlayerScript::KillAllCam() {
  for (const BodyCam camera : kBodyCams) CamOff(camera);
}

Sequence PlayerScript::KillAllCamSoon() {
  co_await Seconds{0.1f};
  KillAllCam();
}

void PlayerScript::MakeMeshVisible() { _playerMesh->ViewChar(); }

void PlayerScript::MakeMeshHidden() {
  _playerMesh->HideChar();
  // A hidden fighter must not keep a camera on, or the view would stay on an empty place.
  KillAllCam();
}

void PlayerScript::ResetLight() {
  _playerMesh->_emergency = false;
  _playerMesh->NormalLight();
}

void PlayerScript::DeadLight() { _playerMesh->_deadLight(); }

void PlayerScript::ShakeStage() {
  Stages().MakeStageShakeActive();
  Audio().BoomSound();
}

void PlayerScript::CrashOn() {
  ShakeStage();
  // The crash shows on this fighter's own side, as does Explod, while SpecialExplosion strikes the
  // opponent's.
  Director().CrashFX_On(playerStatus);
}

void PlayerScript::Explod() {
  ShakeStage();
  Director().PlayBigExplosion(playerStatus);
}

void PlayerScript::SpecialExplosion() {
  Stages().MakeStageShakeActive();
  Director().PlayBigExplosion(Opponent(playerStatus));
  Shout();
}

// Hides the crash effects of both sides, not just this fighter's.
void PlayerScript::CrashOff() { Director().DisableCrashFX(); }

void PlayerScript::ActivateSpecialScript() { SpecialEmptyContainer->Show(); }

void PlayerScript::Electric(Arc arc) {
  (arc == Arc::A ? Director()._electric_A : Director()._electric_B)->Show();
}

void PlayerScript::Success_Particles() { Director()._success_particles->Show(); }

void PlayerScript::Breathe() { _charIsHero ? Audio().BreatheHeroSound() : Audio().BreatheMonSound(); }

void PlayerScript::Reveal() {
  // Stopped first, so that the sound starts over instead of carrying on.
  Audio()._revealSound->Stop();
  Audio().RevealSound();
}

Sequence EnemyScript::EndEnemyIntroCoroutines() {
  // Reports the enemy's side in any case, as this model has no playerStatus. The cameras follow a
  // tenth of a second later.
  ReportIntroEnd(Side::Enemy);
  co_await Seconds{0.1f};
  CameraA->Hide();
  CameraB->Hide();
}

}  // namespace pellumar
