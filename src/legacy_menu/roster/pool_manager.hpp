// The older roster: one instance of each slot, moved between the pool, the menu's stands and the stage.
// A character that is put on a stand is visible there, and sends whoever stood there to the pool.
#pragma once

#include <array>

#include "fight/fighters/pooled_slot.hpp"
#include "fight/side.hpp"
#include "legacy_menu/roster/roster_slot.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

class ACTVersusScript;
class ActionAnimationManager;
class Animator;
class CharViewMesh;
class StageSwitcher;

class PoolManager : public Component {
 public:
  struct PartnerPlatform {
    Object* container = nullptr;
    Object* spawnParticles = nullptr;
    Object* _current_Partner = nullptr;  // the last to arrive, also once it has left
  };

  std::array<ObjectTemplate, RosterSlot::kCount> templates;  // by `RosterSlot::Index`

  // Each place holds nothing but its character.
  Object* EnemyPlace = nullptr;
  Object* PlayerPlace = nullptr;
  Object* FrontPage = nullptr;
  Object* HeroPage = nullptr;  // a fusion form appears here too
  std::array<PartnerPlatform, 2> _partner_Platform;
  PerSide<Object*> vs_Char_Container;  // side A is the hero's, side B the enemy's
  Object* PoolContainer = nullptr;     // hidden, so that idle characters cost nothing and come back reset
  Object* MainHero_SpawnParticles = nullptr;

  StageSwitcher* stages = nullptr;  // the one that the battle restores its stage from
  ActionAnimationManager* _actionAnimationManager = nullptr;
  ACTVersusScript* _vsAct_Script = nullptr;

  // What the level-up swap brings in, and whether it enters with a full intro.
  RosterSlot NextLevelUpHero = PartnerHero(1, 'b');
  bool _storyException = false;

  Object* _newCalledHero = nullptr;      // for the mission page
  Object* CurrentActiveHero = nullptr;   // of the next fight
  Object* CurrentActiveEnemy = nullptr;  // of the next fight
  Object* LastUsedChar = nullptr;        // of the front page
  PerSide<Object*> _vs_Char;             // on the versus platforms now
  Animator* playerAnimator = nullptr;
  Animator* enemyAnimator = nullptr;

  // Null until the slot is first needed.
  Object* Instantiated(RosterSlot slot) const { return slots_[slot.Index()].Instance(); }

  // Fetch a character into the pool.
  void CallHeroToPool(RosterSlot slot) { _newCalledHero = &Fetch(slot); }
  void PrepareAsEnemy(RosterSlot slot) { CurrentActiveEnemy = &Fetch(slot); }

  // The front page.
  void RestartingTheSelectionMenu();
  void BringHeroToFrontPage() { PutOnShow(*LastUsedChar, *FrontPage); }
  void BringFrontPageCharToPool() { SendToPool(LastUsedChar); }
  void ClearFrontPageCharacter();

  // The mission page. It has no second place.
  void TakeCurrentHeroToPool();
  void BringHeroToMissionPage_PlaceA() { Run(BringHeroToMissionPage_PlaceACoroutines()); }
  void BringHeroToMissionPage_PlaceB() { Run(BringHeroToMissionPage_PlaceBCoroutines()); }

  // The story page. Platforms count from 1; an arrival or a fusion takes 3.7 seconds.
  void BringMainHeroToStoryMode();
  void BringHeroToPartnerPlatform(int partner, int platform);
  void PutPartnerBackToPool(int platform) { SendToPool(_partner_Platform[platform - 1]._current_Partner); }
  void FusionUpToMainHero(Fusion fusion) { Run(FusionUpCoroutines(fusion)); }

  // The versus page.
  void VsMode_ToPlatform(Side side, int character) { VsMode_Change_Sub_Char(side, {character, 1}); }
  void VsMode_Change_Sub_Char(Side side, RosterSlot slot);
  void VsMode_Clear_Platform(Side side);
  void SetCharactersToVSModeACT() { Run(SetCharactersToVSModeACTCoroutines()); }

  // The fight. Placing a fighter also hands it to the act.
  void BringEnemyToPlace();
  void BringHeroToStage();
  void ChangingLevelUpCharacter() { Run(ChangingLevelUpCharacterCoroutines()); }

 private:
  void Start() override { Run(InstantiateMainCharacter()); }

  // Into the pool, from wherever it stands.
  Object& Fetch(RosterSlot slot);
  void SendToPool(Object* character);
  void PutOn(Object& character, Object& place);
  void PutOnShow(Object& character, Object& stand);
  void PlaceHero();

  Sequence InstantiateMainCharacter();
  Sequence BringHeroToMissionPage_PlaceACoroutines();
  Sequence BringHeroToMissionPage_PlaceBCoroutines();
  Sequence BringMainHeroToStoryMode_Coroutines();
  Sequence PartnerArrivalCoroutines(RosterSlot partner, PartnerPlatform* platform);
  Sequence FusionUpCoroutines(Fusion fusion);
  Sequence SetCharactersToVSModeACTCoroutines();
  Sequence ChangingLevelUpCharacterCoroutines();

  std::array<PooledSlot, RosterSlot::kCount> slots_;
  CharViewMesh* CurrentActiveHeroMeshRenderer = nullptr;
};

}  // namespace pellumar
