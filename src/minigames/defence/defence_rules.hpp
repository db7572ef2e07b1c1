// How much of the enemy's special attack the hero takes.
#pragma once

#include <array>
#include <optional>

#include "fight/cue_colour.hpp"
#include "minigames/shared/timing_bar.hpp"

namespace pellumar {

constexpr int PercentBlocked(StopGrade grade) {
  if (grade == StopGrade::Green) return 7;
  return grade == StopGrade::Yellow ? 5 : 0;
}

// Both bars in green, which earns the shield chance.
inline constexpr int kFullBlock = 2 * PercentBlocked(StopGrade::Green);

// `scatter` is a random 1 to 999. No damage is below 0.
float PartlyBlockedDamage(float special, int percentBlocked, int scatter);
float BlockOnlyDamage(float special, int scatter);
float ShieldedDamage(float special, int scatter);

// Makes a lethal special leave the hero with 3 health.
void CapShieldedDamage(float& damage, float& health);

// In seconds; nothing for a level outside 1 to 4.
std::optional<float> ShieldTime(float enemyLevel);

using ShieldColours = std::array<CueColour, 3>;

// Never three alike.
ShieldColours DrawShieldColours(Random& dice);

}  // namespace pellumar
