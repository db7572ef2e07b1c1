// Who the fighters are, by model id ("3b", "dark_a", "fusion_ce"), from the files in assets/fighters/.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fight/battle/fighter_statistics.hpp"
#include "localisation/caption.hpp"
#include "platform/animation/state_machine.hpp"

namespace pellumar {

struct RosterEntry {
  std::string name;
  Caption title;  // the second name line
  Caption introLine;
  FighterStatistics statistics;
  Colour aura;
  bool monster;
  std::string voiceSet;
  float voicePitch;
};

const RosterEntry& RosterEntryOf(std::string_view id);

// The one animator of all fighters, with a guardian's clips or a monster's.
struct FighterMotion {
  StateMachine machine;
  std::vector<std::string> attacks;  // the states of a beat-em turn, in order
};

const FighterMotion& LoadFighterMotion(bool monster);

}  // namespace pellumar
