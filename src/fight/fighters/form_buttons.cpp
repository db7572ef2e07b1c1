/*
 * Hands the chosen form to the shared spawner, picks its destination from the versus flags and
 * starts the spawn; if only partnerPick is set, the destination stays as it was.
 */
#include "fight/fighters/form_buttons.hpp"

#include "fight/fighters/spawner.hpp"

namespace pellumar {

Sequence VsSubChar::SpawningSubVsChar(CharacterCode HeroToSpawn) {
  NewPoolManager& spawner = *_newPoolManager;
  spawner._charaToSpawn = HeroToSpawn;
  co_await EndOfFrame{};
  if (_vsSelect->EnemyPick) {
    spawner._characterDestination = spawner._frontpage_enemyside;
  } else if (!_vsSelect->partnerPick) {
    spawner._characterDestination = spawner._frontpage_playerside;
  }
  co_await EndOfFrame{};
  spawner.GenerateChar();
}

}  // namespace pellumar
