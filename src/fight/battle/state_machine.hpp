// The battle controller. It opens one phase at a time by showing a mini-game's folder, is called back when
// the phase is over, and sees the battle through to its reward and the return to the menu.
#pragma once

#include <array>
#include <functional>

#include "progress/shard_wallet.hpp"

namespace pellumar {

class ACTManagerScript;
class ACTVersusScript;
class ActionAnimationManager;
class AudioManagerScript;
class BattleAdverts;
class CameraManagersScript;
class DialogueManager;
class GateControllerScript;
class HealthBarManager;
class Label;
class LightingManagerScript;
class NewPoolManager;
class THEPLAYERSTATS;
class VFXManagerScript;

// The only act that the act manager routes. The older menu selects 1 to 27 as well.
inline constexpr int kVersusAct = 28;

class GAMECORESCRIPT : public ShardWallet {
 public:
  static inline int ActToPlay = 0;
  static inline int PlayerSpecialButtonNumbers = 0;
  static inline bool commenceGodMode = false;
  static inline bool EnemyIntroEnds = false;
  static inline bool PlayerIntroEnds = false;
  static inline bool _delaySpecialMove = false;  // holds the hero's special until its camera event

  DialogueManager* _diaManager = nullptr;
  THEPLAYERSTATS* _playerStats = nullptr;
  ACTManagerScript* actmanager = nullptr;
  HealthBarManager* healthbar = nullptr;
  CameraManagersScript* camManager = nullptr;
  ActionAnimationManager* _actionAnimationScript = nullptr;
  AudioManagerScript* _audioMan = nullptr;
  NewPoolManager* _poolmanager = nullptr;
  GateControllerScript* _gateControl = nullptr;
  LightingManagerScript* _lightManager = nullptr;
  ACTVersusScript* _vsAct_Script = nullptr;
  VFXManagerScript* _vfxManager = nullptr;
  BattleAdverts* _adsScript = nullptr;
  Component* EnemyAttackTextShake = nullptr;
  Component* splashScreenWhite = nullptr;
  std::array<Component*, 2> zoomlineScript{};

  // The battle's calls into the menus.
  std::function<void()> OpenStageLock = [] {};
  std::function<void()> ShowMessageBox = [] {};

  Object* _beatEmFolder = nullptr;  // unset until `Register_BeatEm` has run
  Object* _enemyAttackFolder = nullptr;
  Object* _playerDefenseFolder = nullptr;
  Object* _playerSpecialFolder = nullptr;
  Object* _playerLevelUpFolder = nullptr;
  Object* _endScreenFolder = nullptr;
  Object* _dialogueFolder = nullptr;
  Object* _backButton = nullptr;
  Object* ACTFolder = nullptr;
  Object* GODMODETEXT = nullptr;
  Object* AppreciationFolder = nullptr;
  Object* StageWhiteScreen = nullptr;  // showing it plays one flash
  std::array<Object*, 2> ZoomLine{};
  Object* _gateFolder = nullptr;
  Object* _saveGameText = nullptr;

  Object* _youWinText = nullptr;
  Object* _youLoseText = nullptr;
  Label* _totalDamageText = nullptr;
  Label* RewardShard = nullptr;

  Object* RewardInterstitialContainer = nullptr;  // the mid-battle offer
  Object* _earnedReward_Interstitial_Container = nullptr;
  Label* _interstisial_RewardShard = nullptr;

  bool _GodMode_True = false;

  bool BeatEmMechanicOn = false;
  bool BrawlMechanicOn = false;
  bool _resultIsWin = false;
  bool _outroEnded = false;
  bool _gameAnimeEnd = false;

  // Starts a battle, once both fighters are placed and the act's options are written.
  void ExecuteGameIntro();

  // The phases, and their reports.
  void PlayFirstBeatUpMechanic();
  void PlayBeatUpMechanic();
  void BrawlMechanic();
  void CalculatesAfterBeatEm();
  void EnemyNormalAttackMechanic();
  void CalculateAfterReceivingAttack();
  void EnemySpecialIsOver();
  void RestartEnemySpecial();
  void PlayerSpecialIsOver();
  void StartLevelUpChance();
  void LevelUpIsSuccess();
  void LevelUpIsFailed();

  // Shows the praise in `AppreciationTextScript::_AppTextCode`, unless a banner is up.
  void AppreciatePlayer() { AppreciationFolder->Show(); }
  void ShowZoomLine() { ZoomLine[ZoomLine[0]->IsShown() ? 1 : 0]->Show(); }
  void EnableWhiteSplashScreen() { StageWhiteScreen->Show(); }
  void ShowHealthBar();
  void HideHealthbar();
  void AskEnemyDialogue();
  void AskPlayerDialogue();
  void ClosingAllMechFolder();
  void PlayReward_Inter() override;
  bool BattleUnderWay() const override { return battling_; }

  // The end of a battle.
  void SetPlayerWin() { RunInBattle(EndBattle(true)); }
  void SetPlayerLose() { RunInBattle(EndBattle(false)); }
  // Triples the reward that is shown. The wallet keeps what was credited.
  void Shard_Tripled();
  // Leaves the battle, at whatever moment, and returns to the menu.
  void BackToFrontButton();

 private:
  void OnCreate() override;
  Sequence DelayedDeactivation();

  // Runs a step that ends when the battle is left, unlike a save or the return itself.
  void RunInBattle(Sequence step);
  Sequence ExecuteGameIntroCoroutines();
  Sequence DisableAllActCouroutines();
  void BeginBeatEm();
  void BackToFightingIdle();
  Sequence OpenBeatEm();
  Sequence StartFirstBeatEmMechanicCoroutines(float TimeDelay);
  Sequence PlayReward_Inter_Coroutines();
  Sequence StartBeatEmMechanicCoroutines(float TimeDelay);
  Sequence CalculatesAfterBeatEmCoroutines();
  Sequence StartEnemyNormalAttackCoroutines(float EnemyAttackTimeDelay);
  Sequence CalculatesAfterEnemyNormalAttacks();
  Sequence StartPlayerDefenseCoroutines();
  Sequence RestartEnemySpecialCoroutines();
  Sequence StartPlayerSpecialCoroutines();
  Sequence GoToPlayerLevelUpCoroutines();
  void CloseLevelUpChance();
  Sequence LevelUpSuccessCoroutines();
  Sequence LevelUpFailedCoroutines();

  void CloseMechFoldersBut(const Object* kept);
  Sequence EndBattle(bool won);
  Sequence WaitingForOutro();
  // Credits what the battle has earned, once it is decided, and only once.
  void PayReward();
  void StopBattle();
  Sequence BackToFrontCoroutines();
  Sequence SaveTimer();

  std::vector<SequenceId> battleSteps_;
  bool leaving_ = false;
  bool rewardOwed_ = false;  // from the win or loss until the reward is credited
  // From the intro until the battle is stopped. The return's own save may still offer its retry page.
  bool battling_ = false;
};

}  // namespace pellumar
