// The rules that turn two fighters into the numbers of `THEPLAYERSTATS`, and that judge a special attack.
// A level outside 1 to 4 leaves whatever a table would give for it as it was.
#pragma once

#include "fight/battle/fighter_statistics.hpp"
#include "fight/battle/mission_deltas.hpp"

namespace pellumar {

// What a battle pays on top of the shards for taking part: for a win, and for a watched advert.
struct Reward {
  int win;
  int advert;
};

// By the levels that the battle was set up with; null for a level outside 1 to 4.
const Reward* RewardAt(float heroLevel, float enemyLevel);

// The steps of a battle's set-up, in their order.
void InsertFighters(const FighterStatistics& hero, const FighterStatistics& enemy, float difficulty);
void InsertRewards();
// The level tables: mana rates, timing bars and beat-em limits.
void ComparingVariable();
void ApplyMissionDeltas(const MissionDeltas& mission);

// Only a special attack can finish an enemy, and it need not take the last sliver of health.
bool IsBeaten(float health, float maxHealth);

// How a fighter takes a special attack.
enum class DefenceOutcome { Shield, NormalBlock, Death };

DefenceOutcome HeroDefence(float health, float damage, bool shielded, bool blocked);
DefenceOutcome EnemyDefence(float health, float maxHealth, float damage);

}  // namespace pellumar
