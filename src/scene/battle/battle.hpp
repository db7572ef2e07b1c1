// The battle's scene. `BuildBattle` adds its managers to the game, then everything that they are bound to.
#pragma once

#include "scene/game_scene.hpp"

namespace pellumar {

void BuildBattle(GameScene& game);

// Its parts, one file each.
void BuildArena(GameScene& game);
void BuildCameraRigs(GameScene& game);
void BuildBattleSounds(GameScene& game);
void BuildHud(GameScene& game);
void BuildDialogue(GameScene& game);
void BuildPraise(GameScene& game);
void BuildFlashes(GameScene& game);
void BuildGates(GameScene& game);
void BuildEndScreen(GameScene& game);

}  // namespace pellumar
