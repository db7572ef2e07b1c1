// Adds the developers' tools to the game's scene. None of them shows or changes anything unasked.
#pragma once

#include "devtools/playtest/fields.hpp"

namespace pellumar {

struct GameScene;

// Returns the tools' switches and readings.
FieldTable BuildDeveloperTools(GameScene& game);

}  // namespace pellumar
