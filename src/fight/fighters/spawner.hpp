// Puts characters on the front page and into the fight spaces, and starts the fights of those who stand on
// the front page. It is also the stage switcher.
#pragma once

#include <functional>

#include "fight/fighters/pooled_slot.hpp"
#include "fight/side.hpp"
#include "fight/stage/stage_switcher.hpp"
#include "progress/character_code.hpp"

namespace pellumar {

class ACTVersusScript;
class ActionAnimationManager;
class GAMECORESCRIPT;
class GateControllerScript;
class VFXManagerScript;

// Each template has an instance for either side, so that a character can meet itself.
class InstantiatedMoldkinList : public Component {
 public:
  PooledSlot& Instantiated(CharacterCode code, Side side) { return slots_[code.Index()][side]; }

 private:
  std::array<PerSide<PooledSlot>, CharacterCode::kCount> slots_;
};

class NewPoolManager : public StageSwitcher {
 public:
  std::array<ObjectTemplate, CharacterCode::kCount> templates;  // by `CharacterCode::Index`

  // Each of these four places holds nothing but its character.
  Object* _fightSpace_Enemy = nullptr;
  Object* _fightSpace_Player = nullptr;
  Object* _frontpage_playerside = nullptr;
  Object* _frontpage_enemyside = nullptr;
  Object* _enemyPlatform = nullptr;
  Object* PoolContainer = nullptr;  // hidden, so that idle characters cost nothing and come back reset
  Object* NeutralGround = nullptr;  // shown, but out of sight

  GAMECORESCRIPT* _gamecore = nullptr;
  ActionAnimationManager* _actionAnimationManager = nullptr;
  ACTVersusScript* _vsAct_Script = nullptr;
  InstantiatedMoldkinList* _instantiatedList = nullptr;
  VFXManagerScript* _vfxManager = nullptr;

  // Of the main menu: its gate, and what it does when it is left for a battle.
  GateControllerScript* _gateControl = nullptr;
  std::function<void()> SetOfDisablingTheSelectionPage = [] {};

  // What the next spawn is to do.
  CharacterCode _charaToSpawn;
  Object* _characterDestination = nullptr;
  bool _isGenerated = false;  // it belongs to the quick-play draw

  CharacterCode nextLvlUpChar{1, 2};
  bool _setLvlUp = false;  // a versus fight offers the level-up chance

  bool _instantiateSuccess = false;  // every spawn that was asked for stands at its place
  Object* _currentChar = nullptr;    // the instance that was fetched last
  Object* CurrentActiveHero = nullptr;
  Object* CurrentActiveEnemy = nullptr;
  Object* generatedHero = nullptr;  // the quick-play pair
  Object* generatedEnemy = nullptr;

  // Spawns take a few frames. One that is started during another waits for it.
  void GenerateChar();
  // Into the enemy's fight space.
  void GenerateEnemy();
  // For a sequence to wait on.
  auto Spawned() const {
    return Until{[this] { return _instantiateSuccess; }};
  }
  Object& FrontPage(Side side) const;
  void SpawnForVSMode() { Run(InTurn(SpawnForVSModeCoroutines())); }
  void CollectionModeSpawn() { Run(InTurn(CollectionModeSpawnCoroutines())); }
  void ReSpawnQuickPlay() { Run(InTurn(ReSpawnQuickPlayCoroutines())); }

  // Start a fight of the versus pair and of the quick-play pair. They do nothing while one is under way.
  void SetChoosenChar_ToPlayMode();
  void SetGeneratedChar_ToPlayMode();
  bool FightIsUnderWay() const { return fightUnderWay_; }
  // Replaces the fighting hero by `nextLvlUpChar`.
  void ChangingLevelUpCharacter() { fightStep_ = Run(ChangingLevelUpCharacterCoroutines()); }
  // The battle is being left: drops a fight start or a level-up swap that is still running.
  void AbandonFight();

 private:
  struct Spawn {
    CharacterCode code;
    Object* destination;
    bool generated;
  };

  Sequence InTurn(Sequence spawn);
  Sequence GenerateCharCoroutines(Spawn spawn);
  Sequence GenerateEnemyCoroutines(Spawn spawn);
  Sequence SpawnForVSModeCoroutines();
  Sequence CollectionModeSpawnCoroutines();
  Sequence ReSpawnQuickPlayCoroutines();
  Sequence SpawnStandard(Side side);
  Sequence HideEnemyCoroutines();

  Object& SideGeneration(CharacterCode code, Side side);
  Sequence EmptyFrontPage(Side side);
  Sequence Place(Object* character, Object* place, bool generated);

  Sequence ToPlayModeCoroutines(Object* hero, Object* enemy, bool versus);
  Sequence ChangingLevelUpCharacterCoroutines();

  int spawnsAsked_ = 0;
  int spawnsDone_ = 0;
  bool fightUnderWay_ = false;
  SequenceId fightStep_ = SequenceId::None;
};

}  // namespace pellumar
