// The start of a battle and its phases. Its end is in battle_end.cpp.
#include "fight/battle/state_machine.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/act.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/cameras/camera_manager.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/hud/dialogue.hpp"
#include "fight/hud/health_bars.hpp"
#include "platform/device.hpp"
#include "progress/battle_adverts.hpp"

namespace pellumar {
namespace {

// By then the white flash covers the screen, and hides the change of phase.
constexpr float kFlashTime = 0.8f;

}  // namespace

void GAMECORESCRIPT::OnCreate() {
  Run(DelayedDeactivation());
  _backButton->Hide();
  GODMODETEXT->SetShown(_GodMode_True);
  // The static flag is only raised here, so with `_GodMode_True` unset it keeps the value that it
  // already had.
  if (_GodMode_True) commenceGodMode = true;
}

// The overlays' components are disabled in the scene, so that this first showing plays nothing.
Sequence GAMECORESCRIPT::DelayedDeactivation() {
  co_await Seconds{0.2f};
  StageWhiteScreen->Show();
  co_await Seconds{0.3f};
  StageWhiteScreen->Hide();
  // Enabled only now that its object is hidden again, so the first flash to play is the one that
  // the next showing starts.
  splashScreenWhite->Enable();
  co_await EndOfFrame{};
  for (Object* lines : ZoomLine) lines->Hide();
  co_await EndOfFrame{};
  for (Component* script : zoomlineScript) script->Enable();
  SetTargetFrameRate(60);
}

// Once the battle is being left, a step is dropped unrun, so a late report from a mini-game cannot
// open another phase. Otherwise its id is recorded with the battle's steps. A phase that is
// awaited inside a step adds no id of its own.
void GAMECORESCRIPT::RunInBattle(Sequence step) {
  if (!leaving_) battleSteps_.push_back(Run(std::move(step)));
}

void GAMECORESCRIPT::ExecuteGameIntro() {
  CameraManagersScript::_ignoreRotateCam = false;
  // These values outlast a battle, so each is put back before the first step runs.
  // `PlayerIntroEnds`, for one, is waited on later, and a leftover true would end that wait at
  // once.
  SpinBonusEarned = 0;
  _resultIsWin = false;
  _outroEnded = false;
  EnemyIntroEnds = false;
  PlayerIntroEnds = false;
  // A retry page that the last save left would cover the mini-games; the return from this battle saves again.
  if (_retrySavePage->IsShown()) CancelSave();
  battling_ = true;
  _backButton->Show();
  RunInBattle(ExecuteGameIntroCoroutines());
}

Sequence GAMECORESCRIPT::ExecuteGameIntroCoroutines() {
  _vsAct_Script->Disable();
  // The sweep over `ACTFolder` happens a frame later. The versus act is enabled a full second
  // after that frame, so the sweep cannot catch it just as it starts.
  Run(DisableAllActCouroutines());
  co_await EndOfFrame{};
  haltedBecauseRewardInterstitial = false;
  _player_get_reward_Interstitial = false;
  co_await Seconds{1};
  _vsAct_Script->Enable();
}

Sequence GAMECORESCRIPT::DisableAllActCouroutines() {
  co_await EndOfFrame{};
  for (const auto& act : ACTFolder->Components()) {
    act->StopSequences();
    act->Disable();
  }
}

void GAMECORESCRIPT::PlayFirstBeatUpMechanic() { RunInBattle(StartFirstBeatEmMechanicCoroutines(0)); }

Sequence GAMECORESCRIPT::StartFirstBeatEmMechanicCoroutines(float TimeDelay) {
  _interstisial_RewardShard->text = std::to_string(_interstitial_Reward);
  _player_get_reward_Interstitial = false;
  _earnedReward_Interstitial_Container->Hide();
  if (_adsScript->HoldsRewardedInterstitial()) {
    // The halt is raised only together with the offer. With no advert held, the flag is still
    // false from the intro and the wait below passes at once.
    haltedBecauseRewardInterstitial = true;
    RewardInterstitialContainer->Show();
  }
  _actionAnimationScript->TurnOffAllBodyCam();
  co_await Until{[this] { return !haltedBecauseRewardInterstitial; }};
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  co_await Until{[] { return !Time().held; }};  // frames go on under an advert, but the battle must not
  // `PlayReward_Inter_Coroutines` hides this button and puts up the black screen without undoing
  // either, so both are put right here, on the path that every first beat-em takes.
  _backButton->Show();
  if (_player_get_reward_Interstitial) {
    _earnedReward_Interstitial_Container->Show();
    co_await Seconds{1.5f};
  }
  _black_Screen->Hide();
  BeginBeatEm();
  co_await Seconds{TimeDelay};
  co_await OpenBeatEm();
}

void GAMECORESCRIPT::PlayReward_Inter() { RunInBattle(PlayReward_Inter_Coroutines()); }

Sequence GAMECORESCRIPT::PlayReward_Inter_Coroutines() {
  _backButton->Hide();
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  _adsScript->ShowRewardedInterstitialAd();
  _black_Screen->Show();
}

// There is no brawl mini-game, so this opens no phase.
void GAMECORESCRIPT::BrawlMechanic() {
  BeatEmMechanicOn = false;
  BrawlMechanicOn = true;
}

void GAMECORESCRIPT::PlayBeatUpMechanic() {
  BeginBeatEm();
  RunInBattle(StartBeatEmMechanicCoroutines(0));
}

// `ReleaseActionCam` and `ActionCamLimiter` raise these two holds for half a second each. Clearing
// them lets the first attack of the phase change the camera even if it comes within that time.
void GAMECORESCRIPT::BeginBeatEm() {
  BeatEmMechanicOn = true;
  BrawlMechanicOn = false;
  ActionAnimationManager::delayActionCamChange = false;
  CameraManagersScript::delayActionCam = false;
}

// The delay depends on what the screen is doing: `kFlashTime` after an enemy special, so that the
// folder opens under the flash, 1 second after a normal attack, and 0 when nothing has to be
// waited for. The shield result is dropped only after the delay, and holds until then.
Sequence GAMECORESCRIPT::StartBeatEmMechanicCoroutines(float TimeDelay) {
  co_await Seconds{TimeDelay};
  ActionAnimationManager::_playerShieldResult = false;
  co_await OpenBeatEm();
}

Sequence GAMECORESCRIPT::OpenBeatEm() {
  BackToFightingIdle();
  HideHealthbar();
  co_await EndOfFrame{};
  // Shown last, a frame after the fighters are back in their idle stance and the health bar is
  // gone.
  _beatEmFolder->Show();
}

void GAMECORESCRIPT::BackToFightingIdle() {
  _actionAnimationScript->TurnOffAllBodyCam();
  _actionAnimationScript->SetAllCharacterAnimationToFightingIdle();
}

void GAMECORESCRIPT::CalculatesAfterBeatEm() { RunInBattle(CalculatesAfterBeatEmCoroutines()); }

Sequence GAMECORESCRIPT::CalculatesAfterBeatEmCoroutines() {
  co_await Seconds{1};
  HideHealthbar();
  // A beaten enemy leads to the special even when the hero's mana is short, because the beat-em
  // itself cannot finish a fight. Otherwise full mana is needed, and without it the enemy has its
  // turn.
  if (THEPLAYERSTATS::EnemyIsBeaten() || THEPLAYERSTATS::playerCurrentMana >= kFullMana) {
    co_await StartPlayerSpecialCoroutines();
  } else {
    EnemyNormalAttackMechanic();
  }
}

void GAMECORESCRIPT::EnemyNormalAttackMechanic() { RunInBattle(StartEnemyNormalAttackCoroutines(0)); }

Sequence GAMECORESCRIPT::StartEnemyNormalAttackCoroutines(float EnemyAttackTimeDelay) {
  // Hidden first, so that the `Show` after the delay counts as a new showing even if the folder
  // was still open.
  _enemyAttackFolder->Hide();
  co_await Seconds{EnemyAttackTimeDelay};
  BackToFightingIdle();
  _enemyAttackFolder->Show();
  EnemyAttackTextShake->Enable();
}

void GAMECORESCRIPT::CalculateAfterReceivingAttack() { RunInBattle(CalculatesAfterEnemyNormalAttacks()); }

Sequence GAMECORESCRIPT::CalculatesAfterEnemyNormalAttacks() {
  co_await EndOfFrame{};
  _enemyAttackFolder->Hide();
  if (THEPLAYERSTATS::enemyCurrentMana > kFullMana) {
    co_await StartPlayerDefenseCoroutines();
  } else {
    co_await StartBeatEmMechanicCoroutines(1);
  }
}

Sequence GAMECORESCRIPT::StartPlayerDefenseCoroutines() {
  HideHealthbar();
  EnableWhiteSplashScreen();
  co_await Seconds{kFlashTime};
  _playerDefenseFolder->Show();
  _actionAnimationScript->PlayEnemyGetReady();
}

void GAMECORESCRIPT::RestartEnemySpecial() { RunInBattle(RestartEnemySpecialCoroutines()); }

// Opens the defence again within the same phase, so it leaves out the flash, the wait and the
// get-ready animation of `StartPlayerDefenseCoroutines`.
Sequence GAMECORESCRIPT::RestartEnemySpecialCoroutines() {
  HideHealthbar();
  co_await EndOfFrame{};
  _playerDefenseFolder->Show();
}

void GAMECORESCRIPT::EnemySpecialIsOver() {
  EnableWhiteSplashScreen();
  // The flash has just started, and its 0.8 seconds are passed on as the delay, so the beat-em
  // opens while the screen is covered. `PlayerSpecialIsOver` does the same for the enemy's attack.
  RunInBattle(StartBeatEmMechanicCoroutines(kFlashTime));
}

Sequence GAMECORESCRIPT::StartPlayerSpecialCoroutines() {
  EnableWhiteSplashScreen();
  co_await Seconds{kFlashTime};
  _playerSpecialFolder->Show();
  _actionAnimationScript->PlayPlayerGetReady();
}

void GAMECORESCRIPT::PlayerSpecialIsOver() {
  EnableWhiteSplashScreen();
  RunInBattle(StartEnemyNormalAttackCoroutines(kFlashTime));
}

void GAMECORESCRIPT::StartLevelUpChance() { RunInBattle(GoToPlayerLevelUpCoroutines()); }

Sequence GAMECORESCRIPT::GoToPlayerLevelUpCoroutines() {
  EnableWhiteSplashScreen();
  // Closes the mini-game that led here before the wait, so that it does not stay open during the
  // flash.
  ClosingAllMechFolder();
  co_await Seconds{kFlashTime};
  // This also narrows the camera rotation through `_ignoreRotateCam`. Both outcomes of the
  // level-up have to clear that flag again, or the fight would go on with the level-up views.
  camManager->GoToLvlUpCam();
  _actionAnimationScript->TurnOffAllBodyCam();
  _playerLevelUpFolder->Show();
  _actionAnimationScript->PlayPlayerInitialLevelUpChanceAnimation();
}

void GAMECORESCRIPT::CloseLevelUpChance() {
  EnableWhiteSplashScreen();
  ClosingAllMechFolder();
}

void GAMECORESCRIPT::LevelUpIsSuccess() {
  CloseLevelUpChance();
  RunInBattle(LevelUpSuccessCoroutines());
}

// A lethal hit opens the chance too, so after either outcome the hero may have no health to fight on with.
Sequence GAMECORESCRIPT::LevelUpSuccessCoroutines() {
  co_await Seconds{kFlashTime};
  _poolmanager->ChangingLevelUpCharacter();
  _audioMan->PlayHeroIntroMusic();
  co_await EndOfFrame{};
  // Still true from the hero's first entrance, so it has to be lowered before the wait further
  // down, which would otherwise pass before the new hero's intro has played.
  PlayerIntroEnds = false;
  // The statistics come before the health bar's update, with two frames between, so that the bar
  // is drawn from the new hero's numbers.
  _playerStats->AddingNewCharacterStatistic();
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  healthbar->UpdatingNewLevelUplayer();
  _poolmanager->ReactivateSkybox();
  _poolmanager->ReactivateStage();
  co_await Until{[] { return PlayerIntroEnds; }};
  EnableWhiteSplashScreen();
  co_await Seconds{kFlashTime};
  BackToFightingIdle();
  CameraManagersScript::_ignoreRotateCam = false;
  // Judged only after the new statistics are in, so it is the levelled-up hero's health that
  // counts. Exactly 0 is a loss.
  if (THEPLAYERSTATS::playerCurrentHealth <= 0) {
    SetPlayerLose();
  } else {
    co_await StartBeatEmMechanicCoroutines(0.1f);
  }
}

void GAMECORESCRIPT::LevelUpIsFailed() {
  CloseLevelUpChance();
  // Stage and skybox return at once here, as there is no new hero to present. After a success they
  // return only when the new hero is in place.
  _poolmanager->ReactivateSkybox();
  _poolmanager->ReactivateStage();
  RunInBattle(LevelUpFailedCoroutines());
}

Sequence GAMECORESCRIPT::LevelUpFailedCoroutines() {
  healthbar->UpdatePlayerManaAfterLevelUpFailed();
  co_await Seconds{kFlashTime};
  CameraManagersScript::_ignoreRotateCam = false;
  // The order of the cases matters: a hero without health loses even if the enemy's mana is full,
  // so no defence is opened for a fight that is already decided.
  if (THEPLAYERSTATS::playerCurrentHealth <= 0) {
    SetPlayerLose();
  } else if (THEPLAYERSTATS::enemyCurrentMana >= kFullMana) {
    co_await StartPlayerDefenseCoroutines();
  } else {
    _actionAnimationScript->SetAllCharacterAnimationToFightingIdle();
    co_await StartBeatEmMechanicCoroutines(0);
  }
}

void GAMECORESCRIPT::ShowHealthBar() { healthbar->ShowHealthBar(); }

void GAMECORESCRIPT::HideHealthbar() { healthbar->HideHealthBar(); }

void GAMECORESCRIPT::AskEnemyDialogue() { _diaManager->ExecuteDialogue(Side::Enemy); }

void GAMECORESCRIPT::AskPlayerDialogue() { _diaManager->ExecuteDialogue(Side::Hero); }

void GAMECORESCRIPT::ClosingAllMechFolder() { CloseMechFoldersBut(nullptr); }

// Hides the health bar and each listed folder except `kept`. With null nothing is spared, since a
// folder that is set never equals null.
void GAMECORESCRIPT::CloseMechFoldersBut(const Object* kept) {
  HideHealthbar();
  for (Object* folder :
       {_beatEmFolder, _enemyAttackFolder, _playerDefenseFolder, _playerSpecialFolder, _playerLevelUpFolder,
        _endScreenFolder, _dialogueFolder, RewardInterstitialContainer}) {
    // The null check is needed because the beat-em folder is unset until its template has
    // registered, and a battle can be closed before then.
    if (folder && folder != kept) folder->Hide();
  }
}

}  // namespace pellumar
