// The numbers on which a battle is played. `battle_rules.hpp` works out their values for each battle.
#pragma once

#include <array>

#include "platform/scene/component.hpp"

namespace pellumar {

class HealthBarManager;

inline constexpr float kFullMana = 100;

class THEPLAYERSTATS : public Component {
 public:
  static inline float playerLevel = 0;
  static inline float playerHealth = 0;
  static inline float playerSpeed = 0;
  static inline float playerDamage = 0;
  static inline float playerSpecialDamage = 0;

  static inline float enemyLevel = 0;
  static inline float enemyHealth = 0;
  static inline float enemySpeed = 0;
  static inline float EnemyAttackNumber = 0;         // normal attacks in a turn
  static inline std::array<float, 3> enemyDamage{};  // of each of them
  static inline float enemySpecialDamage = 0;

  static inline bool CanLevelUp = false;
  static inline bool HaveLevelUp = false;
  static inline float _levelUpPercentage = 0;  // a share of full health, despite its name
  static inline float AddedHealth = 0;
  static inline float AddedSpeed = 0;
  static inline float AddedDamage = 0;
  static inline float AddedSpecialDamage = 0;
  static inline float LevelUpDownForce = 0;

  static inline float enemyCurrentHealth = 0;
  static inline float playerCurrentHealth = 0;
  static inline float enemyCurrentMana = 0;
  static inline float playerCurrentMana = 0;
  // What each side takes from the special attack that is under way.
  static inline float _playerCurrentSpecialDamage = 0;
  static inline float _enemyCurrentSpecialDamage = 0;

  // Mana gained by attacking, by being hit, and by being hit with a special.
  static inline float playerAttackManaRate = 2;
  static inline float playerHitManaRate = 25;
  static inline float playerSpecialHitManaRate = 30;
  static inline float enemyAttackManaRate = 24;
  static inline float enemyHitManaRate = 2.2f;
  static inline float enemySpecialHitManaRate = 30;

  // The timing bars.
  static inline float playerDefenseSpeed = 1.2f;
  static inline float playerDefenseYellowSize = 0.1f;
  static inline float playerDefenseGreenSize = 0.02f;

  HealthBarManager* healthbarmanager = nullptr;

  // Fills both fighters' health, empties their mana and applies the level tables.
  static void CalculateFightVariable();
  // Applies a level-up. Rates, timing bars and beat-em limits keep the values of the battle's start.
  void AddingNewCharacterStatistic();

  // The once-per-battle chance is unspent and the hero's health is low enough for it.
  static bool LevelUpChanceIsDue();
  static bool EnemyIsBeaten();
};

}  // namespace pellumar
