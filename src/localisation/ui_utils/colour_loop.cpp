/*
 * Blinks in cycles of twenty timed paints, each cycle a sequence that raises a flag at its end for
 * the next update to start another. Subclasses supply what is painted.
 */
#include "localisation/ui_utils/colour_loop.hpp"

#include "platform/ui/widgets.hpp"

namespace pellumar {

void ColourLoop::Update() {
  // The exchange clears the flag as it reads it, so one request starts one cycle.
  if (std::exchange(colorToB, false)) Run(StartColorChange());
}

Sequence ColourLoop::StartColorChange() {
  constexpr int kStepsInCycle = 20;
  for (int step = 0; step < kStepsInCycle; ++step) {
    Paint(step % 2 == 0 ? textFirstColor : textSecondColor);
    co_await Seconds{changeTimeRate};
  }
  colorToB = true;
}

void ColourLoop::Paint(Colour colour) {
  if (Graphic* target = Target()) target->colour = colour;
}

Graphic* TextColorLoop::Target() const {
  Assert(theText != nullptr, "\"{}\" has no text to blink", Owner().Name());
  return theText;
}

Graphic* ImageColorLoop::Target() const { return Owner().Find<Image>(); }

}  // namespace pellumar
