// The screens of the five mini-games. The fighters keep the middle: buttons lie under the thumbs, timing
// dials on the left, and cues and gauges along the bottom, above the advert banner.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

class DefenseSpecialScript;
class EnemyAttckScript;
class GeneratePowerScript;
class PlayerSpecialScript;
struct GameScene;

// Once the battle's managers are there.
void BuildMiniGames(GameScene& game);

// Its instance goes on the mini-games' layer, and registers its folder with the battle.
ObjectTemplate BeatEmTemplate();

// Each fills a hidden folder.
EnemyAttckScript& BuildBlocking(Object& folder);
DefenseSpecialScript& BuildDefence(Object& folder);
PlayerSpecialScript& BuildSpecial(Object& folder);
GeneratePowerScript& BuildLevelUp(Object& folder);

}  // namespace pellumar
