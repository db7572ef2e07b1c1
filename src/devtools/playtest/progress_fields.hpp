// The `get` and `set` names of the save record, the save manager and the advert manager.
#pragma once

#include "devtools/playtest/fields.hpp"

namespace pellumar {

struct GameScene;

void AddProgressFields(FieldTable& fields, GameScene& game);

}  // namespace pellumar
