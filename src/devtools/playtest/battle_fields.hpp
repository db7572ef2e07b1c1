// The `get` and `set` names of the battle numbers, the battle's state and its developer switches.
#pragma once

#include "devtools/playtest/fields.hpp"

namespace pellumar {

struct GameScene;

void AddBattleFields(FieldTable& fields, GameScene& game);

}  // namespace pellumar
