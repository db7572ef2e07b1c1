// The menu offers three stages, and counts them from 1: the city, the desert and the metal platform.
#pragma once

#include "fight/stage/stage_switcher.hpp"

namespace pellumar {

inline constexpr int kMenuStageCount = 3;

constexpr Stage NumberedStage(int number) { return static_cast<Stage>(number - 1); }

}  // namespace pellumar
