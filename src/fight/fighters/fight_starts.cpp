// How `NewPoolManager` takes the front page's pair into a fight, and swaps the hero at a level-up.
#include "fight/battle/act.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/fighter_mesh.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/hud/effects_switch.hpp"
#include "fight/hud/gate.hpp"
#include "fight/registry.hpp"
#include "platform/animation/animator.hpp"

namespace pellumar {

void NewPoolManager::SetChoosenChar_ToPlayMode() {
  // Calls made while a fight is under way are dropped.
  if (!fightUnderWay_) fightStep_ = Run(ToPlayModeCoroutines(CurrentActiveHero, CurrentActiveEnemy, true));
}

void NewPoolManager::SetGeneratedChar_ToPlayMode() {
  if (!fightUnderWay_) fightStep_ = Run(ToPlayModeCoroutines(generatedHero, generatedEnemy, false));
}

// The fighters stay in the menu's view until the gate has shut.
Sequence NewPoolManager::ToPlayModeCoroutines(Object* hero, Object* enemy, bool versus) {
  // Stays set after this sequence has ended, so it covers the fight as well as the way into it.
  // AbandonFight clears it.
  fightUnderWay_ = true;
  _vsAct_Script->_char_Player = hero;
  _vsAct_Script->_char_Enemy = enemy;
  // A generated pair never levels up, whatever the setting says.
  _vsAct_Script->GameCanLevelUp = versus && _setLvlUp;
  _gateControl->CloseGate();
  co_await EndOfFrame{};
  enemy->MoveUnder(*_fightSpace_Enemy);
  hero->MoveUnder(*_fightSpace_Player);
  if (versus) StaticScript::SelectOn = false;
  co_await Seconds{0.1f};
  StaticScript::SelectOn = false;
  _gamecore->ExecuteGameIntro();
  co_await Seconds{0.4f};
  _vfxManager->DelayVFX();
  co_await Seconds{0.5f};
  SetOfDisablingTheSelectionPage();
  co_await Seconds{0.1f};
  // By now 1.1 seconds of waits have passed since the gate was told to close.
  enemy->PlaceAt(*_fightSpace_Enemy);
  hero->PlaceAt(*_fightSpace_Player);
  hero->Get<CharViewMesh>().HideChar();
  co_await EndOfFrame{};
  _gamecore->_tovrane_save->StoreCounters();
  _vfxManager->VFXOnlyIfSetToTrue();
}

void NewPoolManager::AbandonFight() {
  // Stopped first, or the remaining steps would go on moving the fighters of a fight that has been
  // given up.
  Stop(fightStep_);
  fightUnderWay_ = false;
}

// The old form is whoever fights, which in a battle of the older menu is not `CurrentActiveHero`.
Sequence NewPoolManager::ChangingLevelUpCharacterCoroutines() {
  // Found before the move, since the later search of the same place must meet only the new form.
  PlayerScript& oldForm = _fightSpace_Player->GetBelow<PlayerScript>();
  MoveAndTurnTo(oldForm.Owner(), *PoolContainer);
  oldForm.KillAllCam();
  // These two fields tell GenerateChar what to make and where to put it.
  _charaToSpawn = nextLvlUpChar;
  _characterDestination = _fightSpace_Player;
  co_await EndOfFrame{};
  oldForm.ResetLight();
  GenerateChar();
  // The new form can be looked up only after this.
  co_await Until{[this] { return _instantiateSuccess; }};

  PlayerScript& newForm = _fightSpace_Player->GetBelow<PlayerScript>();
  _actionAnimationManager->PlayerAnims = newForm.thisAnimator;
  _actionAnimationManager->heroCharScript = &newForm;
  newForm.MakeMeshVisible();
  co_await EndOfFrame{};
  THEPLAYERSTATS::CanLevelUp = false;
  // Its EndPlayerEntry event reports the hero's side by name and does not rely on playerStatus,
  // which AdoptHero sets some frames later.
  newForm.thisAnimator->PlayFrom("level_up_enter", 0);
  co_await EndOfFrame{};
  _actionAnimationManager->GetNewLevelUpCharacterComponents();
}

}  // namespace pellumar
