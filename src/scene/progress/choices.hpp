// The two buttons at the foot of a dialog that asks something.
#pragma once

#include "scene/game_scene.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {

struct DialogChoice {
  std::string name;
  Wording text;
  PressAction action;
  Skin icon = icon::kNone;
};

// Where they go in a dialog's panel, and a line of small print just above them.
inline Spot ChoicesSpot() { return Across(anchor::kBottom, 54, 136, 60); }
inline Spot SmallPrintSpot() { return Across(anchor::kBottom, 200, 96, 60); }

// The way out lies on the left, and the main action on the right. It returns the main action's button.
Object& AddChoices(GameScene& game, Object& row, const DialogChoice& wayOut, const DialogChoice& main);

}  // namespace pellumar
