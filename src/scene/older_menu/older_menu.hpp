// The older menu, "Story & Heroes": its roster, its stands, its pages, and the way to and from it.
#pragma once

#include "scene/game_scene.hpp"

namespace pellumar {

// After the current menu, which it takes turns with.
void BuildOlderMenu(GameScene& game);

}  // namespace pellumar
