// Tells in 22.8 seconds why the hero must level up, and shows the generator's gauge being filled.
#pragma once

#include <array>

#include "minigames/shared/tutorial.hpp"

namespace pellumar {

class Image;

class LevelUpTutorialScript : public Tutorial {
 public:
  LevelUpTutorialScript() : Tutorial(2) {}

  std::array<Object*, 5> Instruction{};
  Object* _handTap = nullptr;
  Object* Cue1 = nullptr;  // holds the gauge
  Image* RedFill = nullptr;
  Object* Arrow1 = nullptr;
  Object* timeText = nullptr;
  Object* Arrow2 = nullptr;

 private:
  Sequence BlinkingTextTutorial() override;
  Sequence BlinkWithClicks(Object* object, std::span<const float> holds);
  Sequence ShowWithClick(Object* object, float seconds);
  Sequence SimulateGeneration();
};

}  // namespace pellumar
