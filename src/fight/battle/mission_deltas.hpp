// How a mission changes the battle numbers.
#pragma once

#include "platform/scene/component.hpp"

namespace pellumar {

struct MissionDeltas {
  // Added to the battle's own values.
  float _statEnemyAddedHealth = 0;
  float _statEnemyAddedAttack = 0;
  float _statEnemyAddedSpecial = 0;
  float _statLvlupDownForce = 0;
  float _playerStatAddedHealth = 0;
  float _playerAddedSpecial = 0;

  // These replace the level-up's values; 0 stands for the default of a mission.
  float _levelUpPercentage = 0;
  float _levelUpAddedHealth = 0;
  float _levelUpAddedSpeed = 0;
  float _levelUpAddedDamage = 0;
  float _levelUpAddedSpecialDamage = 0;

  // Added, like the first group.
  float _playerStatAttackManaRate = 0;
  float _playerStatHitManaRate = 0;
  float _playerStatSpecialHitManaRate = 0;
  float _statEnemyAttackManaRate = 0;
  float _statEnemyHitManaRate = 0;
  float _statEnemySpecialHitManaRate = 0;
  float _playerStatDefenseSpeed = 0;
  float _playerStatDefenseYellowSize = 0;
  float _playerStatDefenseGreenSize = 0;
};

// The deltas of one mission, on its button.
class ActStatsPatchScript : public Component, public MissionDeltas {};

// The deltas of the mission that was chosen last. The menu's `LvlUpOptionsScript` derives from it.
class MissionRecord : public Component, public MissionDeltas {};

}  // namespace pellumar
