// What the power that the player taps up does: its effects on the way, and the special's damage.
#pragma once

#include <optional>

#include "fight/hud/praise_banner.hpp"

namespace pellumar {

// A stretch of power in which every tap sets something off. One to three taps land in each.
struct PowerBand {
  enum Effect { ScreenShake = 1, StageShake = 2, Whoosh = 4, Banner = 8, BonusShard = 16 };
  static constexpr int kWidth = 9;

  int from = 0;
  int effects = 0;
  std::optional<Praise> praise = std::nullopt;  // for its own banner, or else for the next one

  bool Has(Effect effect) const { return (effects & effect) != 0; }
};

// One without effects if the power lies in none.
PowerBand BandAt(int power);
// Here the screen shakes for as long as the taps go on.
constexpr bool IsOverflowing(int power) { return power >= 101 && power <= 210; }

// It rises in whole steps: at a power of 99, and then at every 3000.
float SpecialDamage(float fullDamage, int power, bool bonus);

}  // namespace pellumar
