// What shows an amount: filled bars and the timing dial.
#pragma once

#include "scene/kit/basics.hpp"

namespace pellumar {

struct FilledBar {
  Object& object;
  Image& trail;  // beneath the fill; clear unless it is given a colour
  Image& fill;
};

// From 36 to 90 high, and full at first. It fills from the left: `Flip` the object for the enemy's side, or
// `Tilt` it by 90 to stand it up.
FilledBar AddBar(Object& parent, const Spot& spot, Colour fill, Colour trail = Colour(0));

// A mark on the dial from its empty end: one band in the track, under the fill, and one outside it.
struct DialMark {
  Image& inner;
  Image& outer;
};

// Its images fill clockwise from the bottom left, and the track ends at a fill of 0.75. A needle
// follows the fill.
struct TimingDial {
  Object& object;
  DialMark yellow;  // the marks are empty at first
  DialMark green;
  Image& pointer;  // shows as a bright edge while its fill is a little above the fill's
  Image& fill;
  Image& light;
  Image& frame;
};

// Square, at its best about 480 across.
TimingDial AddDial(Object& parent, const Spot& spot);

}  // namespace pellumar
