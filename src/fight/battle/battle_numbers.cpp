/*
 * Prepares the shared numbers for a battle, applies a level-up during it and answers when one is
 * due.
 */
#include "fight/battle/battle_numbers.hpp"

#include "fight/battle/battle_rules.hpp"
#include "fight/hud/health_bars.hpp"

namespace pellumar {

void THEPLAYERSTATS::CalculateFightVariable() {
  enemyCurrentMana = 0;
  playerCurrentMana = 0;
  // A share of 0.05 becomes 0.15, while 0.12 stays.
  if (_levelUpPercentage <= 0.1f) _levelUpPercentage = 0.15f;
  enemyCurrentHealth = enemyHealth;
  playerCurrentHealth = playerHealth;
  ComparingVariable();
}

void THEPLAYERSTATS::AddingNewCharacterStatistic() {
  // Current and full health rise alike, so lost health stays lost: 300 of 1000 with 500 added
  // becomes 800 of 1500.
  playerCurrentHealth += AddedHealth;
  playerHealth += AddedHealth;
  playerDamage += AddedDamage;
  playerSpeed += AddedSpeed;
  playerLevel += 1;
  playerSpecialDamage += AddedSpecialDamage;
  healthbarmanager->UpdatingNewLevelUplayer();
}

bool THEPLAYERSTATS::LevelUpChanceIsDue() {
  return CanLevelUp && !HaveLevelUp && playerCurrentHealth <= playerHealth * _levelUpPercentage;
}

bool THEPLAYERSTATS::EnemyIsBeaten() { return IsBeaten(enemyCurrentHealth, enemyHealth); }

}  // namespace pellumar
