/*
 * Finds the launcher and the game core once, and on request opens the flags of each bit that the
 * chosen mission's key earns and passes the bit to the game core.
 */
#include "frontend/unlocks/lock_opener.hpp"

#include "fight/battle/state_machine.hpp"
#include "fight/registry.hpp"
#include "frontend/missions/launcher.hpp"

namespace pellumar {

Sequence LockOpenerScript::FindManagers() {
  co_await Seconds{1};
  _lvlUpScript = LvlUpOptionsScript::Registered();
  _gamecore = StaticScript::_sceneGameCore;
}

void LockOpenerScript::OpenStageLock() {
  // Both pointers stay null until `FindManagers` has waited out its second.
  Assert(_lvlUpScript && _gamecore, "\"{}\" was asked to open a lock before it had started", Owner().Name());
  for (const UnlockBit bit : BitsOpenedBy(_lvlUpScript->_OpenLvlLock)) {
    OpenFlagsOf(bit);
    _gamecore->Unlocking(bit);
  }
}

}  // namespace pellumar
