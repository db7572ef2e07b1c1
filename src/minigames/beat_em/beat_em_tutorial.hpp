// Shows in 15 seconds where to press, how the cues guide the presses, and that the turn is timed.
#pragma once

#include "minigames/shared/tutorial.hpp"

namespace pellumar {

class BeatEmTutorial : public Tutorial {
 public:
  BeatEmTutorial() : Tutorial(2) {}

  Object* Instruction1 = nullptr;
  Object* Button1 = nullptr;
  Object* Instruction2 = nullptr;
  Object* Cue1 = nullptr;
  Object* Arrow1 = nullptr;
  Object* Instruction3 = nullptr;
  Object* ShowTime = nullptr;
  Object* Arrow2 = nullptr;

 private:
  Sequence BlinkingTextTutorial() override;
  Sequence ButtonBlinkingCoroutines();
  Sequence BlinkingCueText();
  Sequence ShowInstruction3();
};

}  // namespace pellumar
