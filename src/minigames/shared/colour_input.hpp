// The three colour buttons, and the pictures of the cues that ask for them.
#pragma once

#include <array>

#include "fight/cue_colour.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

struct CueSprites {
  std::array<const Sprite*, kCueColours.size()> SetAs{};
  const Sprite* QuestionSprite = nullptr;  // a cue whose colour is not told

  const Sprite* Of(CueColour colour) const { return SetAs[IndexOf(colour)]; }
};

struct ColourButtons {
  std::array<Button*, kCueColours.size()> buttons{};  // each with its picture on the same object

  void ActivateAllButton();
  void DeactivateAllButtons();
  // Locks them without dulling them, which would flicker between quick presses.
  void IgnorePresses();
  void ShowPressed(CueColour colour);
  void ShowNonePressed();
  void SetAlpha(float alpha);
};

}  // namespace pellumar
