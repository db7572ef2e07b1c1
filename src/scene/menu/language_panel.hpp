// The text store, the panel on which a language is picked, and the button that opens it.
#pragma once

#include "scene/game_scene.hpp"
#include "scene/kit/spot.hpp"

namespace pellumar {

void BuildLanguages(GameScene& game);

// A globe, and the word for "language" in one language after another; at least 360 by 128.
Object& AddLanguageButton(GameScene& game, Object& parent, const Spot& spot);

}  // namespace pellumar
