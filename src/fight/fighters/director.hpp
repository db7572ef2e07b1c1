// The animation director: the one place through which the battle and the mini-games make the fighters act.
#pragma once

#include <string>
#include <vector>

#include "fight/battle/battle_rules.hpp"
#include "fight/fighters/fighter.hpp"
#include "platform/render/material.hpp"

namespace pellumar {

class AudioManagerScript;
class CameraManagersScript;
class GAMECORESCRIPT;
class HealthBarManager;
class NewPoolManager;

class ActionAnimationManager : public Component {
 public:
  static inline int NumberOfQueuedAnim = 0;  // right presses of this beat-em turn
  static inline bool delayActionCamChange = false;
  // How the hero met the enemy's special.
  static inline bool _playerShieldResult = false;
  static inline bool _playerBlockResult = false;

  Object* PlayerContainer = nullptr;
  Object* EnemyContainer = nullptr;
  Object* PoolContainer = nullptr;
  Material AuraMaterial;             // takes the hero's colour
  std::vector<std::string> AddAnim;  // the hero's attack states, one for each press
  CameraManagersScript* camManager = nullptr;
  HealthBarManager* _healthbarmanager = nullptr;

  // The sparks and the explosion are mirrored to the side of whoever is hit.
  std::array<Object*, 2> _midHitFX{};
  Object* _bigExplosion = nullptr;
  PerSide<Object*> _crashFX;
  Object* _electric_A = nullptr;
  Object* _electric_B = nullptr;
  Object* _success_particles = nullptr;

  // The fighters of this battle, or of the last one.
  Animator* PlayerAnims = nullptr;
  Animator* EnemyAnim = nullptr;
  PlayerScript* heroCharScript = nullptr;
  PlayerScript* enemyCharScript = nullptr;

  // The handshake of an enemy attack with the blocking mini-game.
  bool _isBlockReady = false;
  bool _waitForImpact = false;
  bool _waitForEA = false;

  // Finds the fighters in their containers, two frames from now.
  void GetStageCharacterScripts();
  // After the caller has set `PlayerAnims` and `heroCharScript` to the hero's new form.
  void GetNewLevelUpCharacterComponents() { Run(AdoptNewForm()); }
  void PlayFightMusic();
  void PlayPlayerIntroMusic() { heroCharScript->PlayIntroMusic(); }
  void SetAllCharacterAnimationToFightingIdle();
  void PlayEndingLoopWin();
  void PlayEndingLoopLose();
  // These two act on whoever stands in the containers, so they are safe at any moment of a battle.
  void FreezeAllChar();
  void GetAllCharToPool();

  // Normal attacks.
  void BeatEmAddQueue();
  void CalculatingReaction() { Run(React()); }
  // `attack` is 1 to 3. The enemy winds up in slow motion and holds until `PlayOpponentAttack`.
  void SetEnemyAttackAnimation(int attack);
  void SetAnimationSpeedSlow();
  void SetAnimationSpeedNormal() { SetAnimationSpeed(1); }
  void PlayOpponentAttack();
  void CachingPlayerDamage();

  // Special attacks.
  void PlayEnemyGetReady();
  void PlayEnemySpecial();
  void PlayPlayerGetReady();
  // The hero charges and holds until `ExecutePlayerSpecial`.
  void PlayPlayerSpecial();
  void ExecutePlayerSpecial();
  void PlayDefenseHits(Side defender);
  // The defender shows the outcome and takes the damage.
  void PlayBlockingAnimation(Side defender);

  void PlayPlayerInitialLevelUpChanceAnimation();
  void LevelUpFailedGrunt() { heroCharScript->GruntSound(); }

  void TurnOnCam(Side side, BodyCam camera) { Fighter(side).CamOn(camera); }
  void TurnOffCam(Side side) { Fighter(side).KillAllCam(); }
  void TurnOffAllBodyCam();
  void PlayBigExplosion(Side side);
  void CrashFX_On(Side side) { _crashFX[side]->Show(); }
  void DisableCrashFX();

 private:
  void Start() override { Run(FindManagers()); }
  Sequence FindManagers();

  PlayerScript& Fighter(Side side) const { return side == Side::Hero ? *heroCharScript : *enemyCharScript; }
  Animator& AnimatorOf(Side side) const { return side == Side::Hero ? *PlayerAnims : *EnemyAnim; }
  Sequence LookUpFighters();
  Sequence AdoptNewForm();
  void AdoptHero();
  void ShowOnHud(Side side);
  void ShowPlaying(Side side, std::string_view state);
  void SetAnimationSpeed(float speed);
  Sequence PlayQueuedAttack();
  Sequence React();
  void GetReady(Side attacker);
  void BeginSpecial(Side attacker, bool released);

  GAMECORESCRIPT* gamecore = nullptr;
  NewPoolManager* _poolMan = nullptr;
  AudioManagerScript* _audioMan = nullptr;
  PerSide<DefenceOutcome> defenceAnimation_;
};

}  // namespace pellumar
