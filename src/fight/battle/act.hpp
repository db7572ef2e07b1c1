// The act stages the opening of a battle (numbers, intros and lines) and its outro. Enabling it starts it.
#pragma once

#include <string>

#include "fight/side.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

class ActionAnimationManager;
class Animator;
class CameraManagersScript;
class CharStatisticScript;
class CharViewMesh;
class GAMECORESCRIPT;
class LightingManagerScript;
class NewPoolManager;

class ACTVersusScript : public Component {
 public:
  Object* GamecoreObject = nullptr;
  bool BrawlTypeAct = false;
  bool _haveOutroDialogue = true;
  float _playerMinimumLevelUpPercentage = 30;

  // The options, which a fight start writes. What it leaves alone stays as the last battle had it.
  Object* _char_Player = nullptr;
  Object* _char_Enemy = nullptr;
  bool _customIntro = false;  // the two lines below are used, instead of the fighters' own
  std::string EnemyIntroDialogue;
  std::string PlayerIntroDialogue;
  float _addedDifficulties = 1;
  bool GameCanLevelUp = true;
  bool _withCustomData = false;  // the chosen mission's deltas apply

  // The options of a battle that is no mission.
  void UsePlainOptions();
  void BattleEnded() { Run(CheckBattleResult()); }

 private:
  void Start() override;
  void OnEnable() override { Run(StartActWithEnemyIntro()); }
  void OnDisable() override;

  Sequence StartActWithEnemyIntro();
  Sequence GetAndInsertThePlayerStatistic();
  void InsertStats();
  void AdditionalData();
  Sequence WaitForEnemyintro();
  void PlayerIntro();
  Sequence WaitForPlayerIntroCoroutines();
  Sequence Speak(Side side);
  Sequence CheckBattleResult();
  void CloseThisAct();

  CameraManagersScript* _cameraManagerScript = nullptr;
  ActionAnimationManager* _actionAnimation = nullptr;
  LightingManagerScript* lightManager = nullptr;
  GAMECORESCRIPT* gamecore = nullptr;
  NewPoolManager* poolmanager = nullptr;
  PerSide<Animator*> animators_;
  PerSide<Handle<CharViewMesh>> meshes_;
  PerSide<const CharStatisticScript*> statistics_;
};

// Routes the start and the end of a battle to the act that `GAMECORESCRIPT::ActToPlay` selects.
class ACTManagerScript : public Component {
 public:
  Object* _actScriptContainer = nullptr;

  void ActivateAct();
  void BattleEnded();

 private:
  void OnCreate() override { Run(GatherAllAct()); }
  Sequence GatherAllAct();

  ACTVersusScript* Act_versus = nullptr;
};

}  // namespace pellumar
