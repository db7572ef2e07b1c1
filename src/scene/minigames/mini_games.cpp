/*
 * Fills the mini-games' layer with four hidden folders, hands each to the battle, and keeps the
 * beat-em as a template to be instanced later. The battle, director and screen size must exist
 * first.
 */
#include "scene/minigames/mini_games.hpp"

#include "fight/battle/state_machine.hpp"
#include "fight/fighters/director.hpp"
#include "localisation/ui_utils/screen_size.hpp"
#include "minigames/blocking/enemy_attack.hpp"
#include "minigames/defence/defence.hpp"
#include "minigames/level_up/level_up.hpp"
#include "minigames/special/player_special.hpp"
#include "scene/game_scene.hpp"
#include "scene/minigames/pieces.hpp"

namespace pellumar {

void BuildMiniGames(GameScene& game) {
  GAMECORESCRIPT& battle = *game.gamecore;
  Object& layer = game.miniGames;
  game.screenSize->_uiContainer = &layer;
  game.beatEmFolder = BeatEmTemplate();

  battle._enemyAttackFolder = &AddHiddenGroup(layer, "Blocking");
  // The battle shakes the title itself, so the blocking has to be built before this.
  battle.EnemyAttackTextShake = AddShake(*BuildBlocking(*battle._enemyAttackFolder).titleText);

  battle._playerDefenseFolder = &AddHiddenGroup(layer, "Defence");
  BuildDefence(*battle._playerDefenseFolder);

  battle._playerSpecialFolder = &AddHiddenGroup(layer, "Special");
  BuildSpecial(*battle._playerSpecialFolder);

  battle._playerLevelUpFolder = &AddHiddenGroup(layer, "Level-up");
  // The container is read once, here, so the director must already have it.
  BuildLevelUp(*battle._playerLevelUpFolder)._playerContainer = game.director->PlayerContainer;
}

}  // namespace pellumar
