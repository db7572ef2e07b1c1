// The battle waits for animation events without a time limit, so the fighters' animator is checked for them
// when it is loaded.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/animation/state_machine.hpp"

namespace pellumar {

// The first thing that the battle needs and the animator lacks, if any. `attacks` are the beat-em's states.
std::optional<std::string> FindBreachOfContract(const StateMachine& machine,
                                                std::span<const std::string> attacks);

}  // namespace pellumar
