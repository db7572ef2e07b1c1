// The pool, the front and mission pages' stands, and the fight. The platforms are in platforms.cpp.
#include "legacy_menu/roster/pool_manager.hpp"

#include "fight/battle/act.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/fighter_mesh.hpp"
#include "platform/animation/animator.hpp"

namespace pellumar {

// Creates no second character for a slot: it returns the slot's instance after taking it off any
// stand. Fetching a character that is on show therefore empties its place.
Object& PoolManager::Fetch(RosterSlot slot) {
  Object& character = slots_[slot.Index()].Fetch(templates[slot.Index()], *PoolContainer);
  SendToPool(&character);
  return character;
}

void PoolManager::SendToPool(Object* character) {
  // Null is ignored, so callers can pass a pointer that was never set or has been cleared.
  if (character) MoveTo(*character, *PoolContainer);
}

void PoolManager::PutOn(Object& character, Object& place) {
  // The newcomer arrives first, and then children are taken from the front until one is left. This
  // counts on the newcomer being the last child: of an old one and a new one, the old one goes.
  MoveAndTurnTo(character, place);
  while (place.Children().size() > 1) SendToPool(place.Children().front().get());
  character.Get<CharViewMesh>().ViewChar();
}

void PoolManager::PutOnShow(Object& character, Object& stand) {
  PutOn(character, stand);
  // Played after the move, since characters come back reset from the hidden pool.
  character.Get<Animator>().Play("Idle Selection");
}

Sequence PoolManager::InstantiateMainCharacter() {
  Object& lead = Fetch(kLeadHero);
  CurrentActiveHeroMeshRenderer = &lead.Get<CharViewMesh>();
  // Set before the wait, so the front page's character is known while it is still in the pool.
  CurrentActiveHero = LastUsedChar = &lead;
  co_await EndOfFrame{};
  PutOnShow(lead, *FrontPage);
}

// The enemy goes first, since the last one may have been the front page's own character.
void PoolManager::RestartingTheSelectionMenu() {
  SendToPool(CurrentActiveEnemy);
  PutOnShow(LastUsedChar ? *LastUsedChar : Fetch(kLeadHero), *FrontPage);
  _storyException = false;
}

void PoolManager::ClearFrontPageCharacter() {
  // The three may be the same character or null; a repeated move leaves it in the pool.
  for (Object* character : {LastUsedChar, CurrentActiveHero, Instantiated(kLeadHero)}) SendToPool(character);
}

void PoolManager::TakeCurrentHeroToPool() {
  // Needs a renderer, which `InstantiateMainCharacter` sets first.
  CurrentActiveHeroMeshRenderer->HideChar();
  SendToPool(_newCalledHero);
}

Sequence PoolManager::BringHeroToMissionPage_PlaceACoroutines() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  // `_newCalledHero` is read after the waits, so if another hero is called in the meantime, that
  // one is placed.
  CurrentActiveHeroMeshRenderer = &_newCalledHero->Get<CharViewMesh>();
  co_await EndOfFrame{};
  CurrentActiveHero = _newCalledHero;
  PutOnShow(*_newCalledHero, *HeroPage);
}

Sequence PoolManager::BringHeroToMissionPage_PlaceBCoroutines() { co_await EndOfFrame{}; }

void PoolManager::BringEnemyToPlace() {
  // Either `PrepareAsEnemy` or the versus page has to have set the enemy by now.
  Assert(CurrentActiveEnemy != nullptr, "no enemy has been prepared");
  if (CurrentActiveEnemy == Instantiated(FusedHero(Fusion::AB))) Log("Enemy is AB");
  PutOn(*CurrentActiveEnemy, *EnemyPlace);
  enemyAnimator = &CurrentActiveEnemy->Get<Animator>();
  _vsAct_Script->_char_Enemy = CurrentActiveEnemy;
}

void PoolManager::PlaceHero() {
  PutOn(*CurrentActiveHero, *PlayerPlace);
  CurrentActiveHeroMeshRenderer = &CurrentActiveHero->Get<CharViewMesh>();
  _vsAct_Script->_char_Player = CurrentActiveHero;
}

// Its intro shows it again.
void PoolManager::BringHeroToStage() {
  PlaceHero();
  // Has to follow the placing, which makes the character visible and points the renderer to it.
  CurrentActiveHeroMeshRenderer->HideChar();
}

Sequence PoolManager::ChangingLevelUpCharacterCoroutines() {
  SendToPool(CurrentActiveHero);
  CurrentActiveHeroMeshRenderer->HideChar();
  co_await EndOfFrame{};
  // Also makes the new form the one that the front page shows after the fight.
  LastUsedChar = &Fetch(NextLevelUpHero);
  PutOn(*LastUsedChar, *PlayerPlace);
  co_await EndOfFrame{};
  // Both lookups search below the place, so the old hero has to be gone and the new one standing
  // there.
  CurrentActiveHeroMeshRenderer = &PlayerPlace->GetBelow<CharViewMesh>();
  playerAnimator = &PlayerPlace->GetBelow<Animator>();
  co_await EndOfFrame{};
  // With `_storyException` set the form enters with its full intro; `RestartingTheSelectionMenu`
  // clears the flag.
  playerAnimator->PlayFrom(_storyException ? "Intro" : "level_up_enter", 0);
  _actionAnimationManager->GetNewLevelUpCharacterComponents();
}

}  // namespace pellumar
