// Shows in 11.1 seconds the stop button, and then when to press it.
#pragma once

#include "minigames/shared/bar_tutorial.hpp"

namespace pellumar {

class EnemyAttackTutorial : public BarTutorial {
 public:
  EnemyAttackTutorial() : BarTutorial(1) {}

  Object* Instruction2 = nullptr;

 private:
  Sequence BlinkingTextTutorial() override;
};

}  // namespace pellumar
