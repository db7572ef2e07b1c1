/*
 * Works out damage, time and colours from the arguments alone, without touching the battle's
 * state.
 */
#include "minigames/defence/defence_rules.hpp"

namespace pellumar {

float PartlyBlockedDamage(float special, int percentBlocked, int scatter) {
  // The scatter is added here but subtracted in the other two: a special of 1000 with 12 blocked
  // and a scatter of 500 costs 880 + 500 = 1380.
  return std::max(special * static_cast<float>(100 - percentBlocked) / 100 + static_cast<float>(scatter),
                  0.f);
}

float BlockOnlyDamage(float special, int scatter) {
  return std::max(special * 0.86f - static_cast<float>(scatter), 0.f);
}

float ShieldedDamage(float special, int scatter) {
  return std::max(special * 80 / 100 - static_cast<float>(scatter), 0.f);
}

void CapShieldedDamage(float& damage, float& health) {
  if (damage < health) return;
  // With 100 health and a damage of 120, the damage becomes 98 and the health 101, which leaves 3.
  damage = health - 2;
  health += 1;
}

std::optional<float> ShieldTime(float enemyLevel) {
  constexpr std::array kByLevel{5.f, 4.5f, 4.f, 3.5f};
  for (std::size_t i = 0; i < kByLevel.size(); ++i) {
    // Matches whole levels exactly: 2 gives 4.5 seconds, 2.5 gives nothing.
    if (enemyLevel == static_cast<float>(i + 1)) return kByLevel[i];
  }
  return std::nullopt;
}

ShieldColours DrawShieldColours(Random& dice) {
  ShieldColours colours;
  for (CueColour& colour : colours) colour = DrawCueColour(dice);
  // Changing the middle colour parts the other two.
  if (colours[0] == colours[1] && colours[1] == colours[2]) colours[1] = Successor(colours[1]);
  return colours;
}

}  // namespace pellumar
