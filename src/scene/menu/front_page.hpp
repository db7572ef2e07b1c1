// The front page's column of ways to play.
#pragma once

#include "scene/game_scene.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {

// Adds a button below the last; there is room for three.
Label& AddModeButton(GameScene& game, std::string name, const Wording& text, const Skin& icon,
                     PressAction action);

}  // namespace pellumar
