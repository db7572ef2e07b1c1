// The colours of the three input buttons and of the cues that ask for them.
#pragma once

#include <array>

#include "platform/core/random.hpp"

namespace pellumar {

enum class CueColour { Red, Green, Yellow };

inline constexpr std::array kCueColours{CueColour::Red, CueColour::Green, CueColour::Yellow};

constexpr int IndexOf(CueColour colour) { return static_cast<int>(colour); }

inline CueColour DrawCueColour(Random& dice) { return kCueColours[dice.Int(0, kCueColours.size())]; }

// What replaces a colour to break a run of it. It is never red.
constexpr CueColour Successor(CueColour colour) {
  return colour == CueColour::Green ? CueColour::Yellow : CueColour::Green;
}

}  // namespace pellumar
