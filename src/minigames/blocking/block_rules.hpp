// What a stop of the timing bar makes of one normal attack of the enemy.
#pragma once

#include <optional>
#include <string_view>

#include "fight/hud/praise_banner.hpp"
#include "minigames/shared/timing_bar.hpp"

namespace pellumar {

struct BlockOutcome {
  float damageShare;
  float manaPerTurn;  // shared out among the turn's attacks
  std::optional<Praise> praise;
  std::string_view heroState;
};

constexpr BlockOutcome BlockFor(StopGrade grade) {
  if (grade == StopGrade::Green) return {0.8f, 4, Praise::Perfect, "EABlockShield"};
  if (grade == StopGrade::Yellow) return {0.9f, 0, Praise::Awesome, "EABlockSuccess"};
  return {1, 0, std::nullopt, "EABlockFailed"};
}

}  // namespace pellumar
