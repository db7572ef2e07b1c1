// Shows in 6.8 seconds when to stop the bars. The shield chance has a demonstration of its own.
#pragma once

#include "minigames/shared/bar_tutorial.hpp"

namespace pellumar {

class PlayerDefenseTutorial : public BarTutorial {
 public:
  PlayerDefenseTutorial() : BarTutorial(2) {}

 private:
  Sequence BlinkingTextTutorial() override;
};

}  // namespace pellumar
