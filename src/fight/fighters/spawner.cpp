// The spawns. The fight starts and the level-up swap are in fight_starts.cpp.
#include "fight/fighters/spawner.hpp"

#include "platform/animation/animator.hpp"

namespace pellumar {
namespace {

// Who stands on the front page when the versus page or the collection opens.
constexpr PerSide<CharacterCode> kStandardPair{{1, 1}, {8, 1}};

}  // namespace

void NewPoolManager::GenerateChar() {
  Run(InTurn(GenerateCharCoroutines({_charaToSpawn, _characterDestination, _isGenerated})));
}

void NewPoolManager::GenerateEnemy() {
  Run(InTurn(GenerateEnemyCoroutines({_charaToSpawn, _characterDestination, _isGenerated})));
}

Sequence NewPoolManager::InTurn(Sequence spawn) {
  _instantiateSuccess = false;
  const int turn = spawnsAsked_++;
  co_await Until{[this, turn] { return spawnsDone_ == turn; }};
  co_await std::move(spawn);
  _instantiateSuccess = ++spawnsDone_ == spawnsAsked_;
}

Sequence NewPoolManager::GenerateCharCoroutines(Spawn spawn) {
  co_await EndOfFrame{};
  const Side side = spawn.destination == _frontpage_enemyside ? Side::Enemy : Side::Hero;
  co_await EmptyFrontPage(side);
  Object& character = SideGeneration(spawn.code, side);
  co_await EndOfFrame{};
  co_await Place(&character, spawn.destination, spawn.generated);
}

Sequence NewPoolManager::GenerateEnemyCoroutines(Spawn spawn) {
  co_await EndOfFrame{};
  Object& character = SideGeneration(spawn.code, Side::Enemy);
  if (spawn.destination == _fightSpace_Enemy) co_await Place(&character, spawn.destination, spawn.generated);
}

Sequence NewPoolManager::SpawnForVSModeCoroutines() {
  _isGenerated = false;
  for (const Side side : kSides) co_await SpawnStandard(side);
}

Sequence NewPoolManager::CollectionModeSpawnCoroutines() {
  _isGenerated = false;
  co_await SpawnStandard(Side::Hero);
  co_await HideEnemyCoroutines();
}

Sequence NewPoolManager::SpawnStandard(Side side) {
  return GenerateCharCoroutines({kStandardPair[side], &FrontPage(side), false});
}

Sequence NewPoolManager::HideEnemyCoroutines() {
  co_await EndOfFrame{};
  co_await EmptyFrontPage(Side::Enemy);
  _enemyPlatform->Hide();
}

Sequence NewPoolManager::ReSpawnQuickPlayCoroutines() {
  co_await EndOfFrame{};
  // A collection page that was left at once may have hidden it only now.
  _enemyPlatform->Show();
  const PerSide<Object*> pair{generatedHero, generatedEnemy};
  for (const Side side : kSides) {
    co_await EmptyFrontPage(side);
    if (!pair[side]) continue;
    pair[side]->MoveUnder(*NeutralGround);
    co_await Place(pair[side], &FrontPage(side), false);
  }
}

// Fetches the side's instance through the pool, which resets it, and parks it on the neutral ground.
Object& NewPoolManager::SideGeneration(CharacterCode code, Side side) {
  _currentChar = &_instantiatedList->Instantiated(code, side).Fetch(templates[code.Index()], *PoolContainer);
  MoveTo(*_currentChar, *NeutralGround);
  return *_currentChar;
}

Object& NewPoolManager::FrontPage(Side side) const {
  return side == Side::Hero ? *_frontpage_playerside : *_frontpage_enemyside;
}

Sequence NewPoolManager::EmptyFrontPage(Side side) {
  const auto& occupants = FrontPage(side).Children();
  if (!occupants.empty()) {
    co_await EndOfFrame{};
    while (!occupants.empty()) MoveTo(*occupants.front(), *PoolContainer);
  }
  co_await EndOfFrame{};
}

// Anywhere but on one of the four places, the character stays on the neutral ground.
Sequence NewPoolManager::Place(Object* character, Object* place, bool generated) {
  const bool hero = place == _frontpage_playerside || place == _fightSpace_Player;
  if (!hero && place != _frontpage_enemyside && place != _fightSpace_Enemy) co_return;

  if (place == &FrontPage(hero ? Side::Hero : Side::Enemy)) character->Get<Animator>().Play("Idle Selection");
  co_await EndOfFrame{};
  MoveAndTurnTo(*character, *place);
  (hero ? CurrentActiveHero : CurrentActiveEnemy) = character;
  if (generated) (hero ? generatedHero : generatedEnemy) = character;
}

}  // namespace pellumar
