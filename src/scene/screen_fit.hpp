// The screen manager, and the strips along the bottom that it keeps free for the advert banner.
#pragma once

#include "scene/game_scene.hpp"

namespace pellumar {

// Before the menus, which lie over its strip.
void BuildScreenFit(GameScene& game);

}  // namespace pellumar
