// A fighter's five statistics, from which a battle's numbers are worked out.
#pragma once

#include "platform/scene/component.hpp"

namespace pellumar {

struct FighterStatistics {
  float _playerHealth = 0;
  float _playerLevel = 1;  // 1 to 4
  float _playerDamage = 0;
  float _playerSpeed = 0;  // adds to the rates at which mana is gained
  float _playerSpecialDamage = 0;
};

// On the root of every fighter.
class CharStatisticScript : public Component, public FighterStatistics {
 public:
  explicit CharStatisticScript(const FighterStatistics& statistics) : FighterStatistics(statistics) {}
};

}  // namespace pellumar
