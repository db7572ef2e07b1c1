/*
 * Plays the opening of a battle as a chain of sequences: numbers and meshes first, then the
 * enemy's intro and line, then the hero's, and at last the first fighting phase. Between the links
 * it waits for flags in `GAMECORESCRIPT` and `DialogueManager` that report the end of an animation
 * or a dialogue. The act manager below starts this act and tells it when the battle is over, upon
 * which the act reports the outro as ended.
 */
#include "fight/battle/act.hpp"

#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/cameras/camera_manager.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/fighter_mesh.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/hud/dialogue.hpp"
#include "fight/hud/gate.hpp"
#include "fight/hud/health_bars.hpp"
#include "fight/registry.hpp"
#include "fight/stage/lighting.hpp"
#include "platform/animation/animator.hpp"

namespace pellumar {

// The two dialogue lines need no reset: with `_customIntro` off, the next start overwrites them
// with the fighters' own.
void ACTVersusScript::UsePlainOptions() {
  _withCustomData = false;
  _customIntro = false;
  GameCanLevelUp = false;
  _addedDifficulties = 1;
}

void ACTVersusScript::Start() {
  _cameraManagerScript = &GamecoreObject->Get<CameraManagersScript>();
  _actionAnimation = &GamecoreObject->Get<ActionAnimationManager>();
  lightManager = &GamecoreObject->Get<LightingManagerScript>();
  gamecore = &GamecoreObject->Get<GAMECORESCRIPT>();
  poolmanager = &GamecoreObject->Get<NewPoolManager>();
}

void ACTVersusScript::OnDisable() {
  for (const Side side : kSides) {
    // A battle left early in its opening may not have found its meshes yet.
    if (!meshes_[side]) continue;
    meshes_[side]->_emergency = false;
    meshes_[side]->NormalLight();
  }
}

Sequence ACTVersusScript::StartActWithEnemyIntro() {
  co_await Seconds{1};
  // Runs alongside this sequence. Its 0.2 seconds are over before `InsertStats` reads the
  // statistics, which comes four frames and a further 0.2 seconds later.
  Run(GetAndInsertThePlayerStatistic());
  co_await EndOfFrame{};

  // The director's lookup takes two frames. It was asked for first, so it is done before the intro starts.
  gamecore->_gateFolder->Show();
  _actionAnimation->GetStageCharacterScripts();
  gamecore->healthbar->StartingHealthBar();
  gamecore->SaveSpinToTallybook();
  co_await EndOfFrame{};
  lightManager->EnemyLight();
  _cameraManagerScript->ActivateStageCamera();
  co_await EndOfFrame{};

  gamecore->_gateControl->OpenGate();
  const PerSide<const Object*> spaces{poolmanager->_fightSpace_Player, poolmanager->_fightSpace_Enemy};
  if (!_customIntro) {
    EnemyIntroDialogue = spaces.enemy->GetBelow<PlayerScript>()._PlayerIntroDialogue.Text();
    PlayerIntroDialogue = spaces.hero->GetBelow<PlayerScript>()._PlayerIntroDialogue.Text();
  }
  for (const Side side : kSides) {
    animators_[side] = &spaces[side]->GetBelow<Animator>();
    meshes_[side] = &spaces[side]->GetBelow<CharViewMesh>();
    gamecore->healthbar->bars[side].mesh = meshes_[side].Get();
  }
  // Only the enemy is on view in the first intro.
  meshes_.hero->HideChar();
  animators_.enemy->Play("Intro");
  _actionAnimation->TurnOnCam(Side::Enemy, BodyCam::A);
  co_await EndOfFrame{};
  co_await Seconds{0.2f};

  // The order matters. `InsertStats` writes the base numbers, `CalculateFightVariable` fills
  // health and sets the rates from them, and the mission's deltas are added last. Any earlier, the
  // level tables would overwrite the deltas to the rates.
  InsertStats();
  co_await Seconds{0.8f};
  THEPLAYERSTATS::CanLevelUp = GameCanLevelUp;
  THEPLAYERSTATS::HaveLevelUp = false;
  THEPLAYERSTATS::CalculateFightVariable();
  co_await Seconds{0.4f};
  if (_withCustomData) AdditionalData();
  gamecore->_gateControl->HidingGate();
  GAMECORESCRIPT::ActToPlay = kVersusAct;
  co_await WaitForEnemyintro();
}

Sequence ACTVersusScript::GetAndInsertThePlayerStatistic() {
  co_await Seconds{0.2f};
  statistics_ = {&_char_Player->Get<CharStatisticScript>(), &_char_Enemy->Get<CharStatisticScript>()};
}

void ACTVersusScript::InsertStats() {
  InsertFighters(*statistics_.hero, *statistics_.enemy, _addedDifficulties);
  InsertRewards();
  // From percent to share: 30 becomes 0.3, so a hero with 1000 health gets the chance at 300 or
  // less. A mission's data replaces this share later.
  if (GameCanLevelUp) THEPLAYERSTATS::_levelUpPercentage = _playerMinimumLevelUpPercentage / 100;
}

void ACTVersusScript::AdditionalData() { ApplyMissionDeltas(*StaticScript::_lvlUpScript); }

Sequence ACTVersusScript::WaitForEnemyintro() {
  co_await Until{[] { return GAMECORESCRIPT::EnemyIntroEnds; }};
  co_await Speak(Side::Enemy);
  _char_Player->PlaceAt(*poolmanager->_fightSpace_Player);
  co_await Seconds{0.8f};
  // Turns the hero's body camera on before the enemy's goes off, so the view passes straight from
  // one to the other.
  PlayerIntro();
  _actionAnimation->TurnOffCam(Side::Enemy);
}

void ACTVersusScript::PlayerIntro() {
  _actionAnimation->PlayPlayerIntroMusic();
  lightManager->StageLight();
  animators_.enemy->Play("Fight Idle");
  meshes_.enemy->HideChar();
  animators_.hero->Play("Intro");
  _actionAnimation->TurnOnCam(Side::Hero, BodyCam::A);
  Run(WaitForPlayerIntroCoroutines());
}

Sequence ACTVersusScript::WaitForPlayerIntroCoroutines() {
  co_await Until{[] { return GAMECORESCRIPT::PlayerIntroEnds; }};
  co_await Speak(Side::Hero);
  co_await Seconds{0.8f};
  _actionAnimation->PlayFightMusic();
  _actionAnimation->SetAllCharacterAnimationToFightingIdle();
  _actionAnimation->TurnOffAllBodyCam();
  // The opening ends here, and `gamecore` runs the battle from its first phase on.
  if (BrawlTypeAct) {
    gamecore->BrawlMechanic();
  } else {
    gamecore->PlayFirstBeatUpMechanic();
  }
}

// Shows the side's line until the player closes it, and starts the flash that follows.
Sequence ACTVersusScript::Speak(Side side) {
  // Cleared before the line is asked for, or the end of the previous line would satisfy the wait
  // below at once. Both sides share this flag, so only one may speak at a time.
  DialogueManager::_DialogueEnded = false;
  if (side == Side::Hero) {
    DialogueManager::Fighting.hero.Dialogue = PlayerIntroDialogue;
    gamecore->AskPlayerDialogue();
  } else {
    DialogueManager::Fighting.enemy.Dialogue = EnemyIntroDialogue;
    gamecore->AskEnemyDialogue();
  }
  animators_[side]->Play("player_get_ready_idle");
  co_await Until{[] { return DialogueManager::_DialogueEnded; }};
  gamecore->EnableWhiteSplashScreen();
}

// The outros of a win and of a loss are alike: a frame, with no lines.
Sequence ACTVersusScript::CheckBattleResult() {
  co_await EndOfFrame{};
  if (_haveOutroDialogue) co_await EndOfFrame{};
  CloseThisAct();
}

// `GAMECORESCRIPT::WaitingForOutro` polls this flag every half second, and the reward and the end
// screen come only after it.
void ACTVersusScript::CloseThisAct() { gamecore->_outroEnded = true; }

// `Act_versus` stays null for the first 0.3 seconds and two frames, so no battle may be started or
// ended through this manager before then.
Sequence ACTManagerScript::GatherAllAct() {
  co_await Seconds{0.3f};
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  Act_versus = &_actScriptContainer->Get<ACTVersusScript>();
}

void ACTManagerScript::ActivateAct() {
  // With any other value of `ActToPlay` the call does nothing.
  if (GAMECORESCRIPT::ActToPlay == kVersusAct) Act_versus->Enable();
}

void ACTManagerScript::BattleEnded() {
  if (GAMECORESCRIPT::ActToPlay == kVersusAct) Act_versus->BattleEnded();
}

}  // namespace pellumar
