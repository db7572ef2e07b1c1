/*
 * Moves the fill and its pointer down and up by time, and switches the colour once on entering the
 * window and once on leaving it.
 */
#include "minigames/shared/timing_bar.hpp"

namespace pellumar {

void TimingBar::Reset(float startFill, BarWindows windows, float speed) {
  Rewind(startFill, windows, speed);
  ChangeColorToGreen();
}

void TimingBar::Rewind(float startFill, BarWindows windows, float speed) {
  windows_ = windows;
  SpeedFill = speed;
  reduceFill = colorToRed = true;
  fill->colour = kSignalRed;
  fill->SetFill(startFill);
  pointer->SetFill(0.75f);
  for (Image* mark : {yellowMark.inner, yellowMark.outer}) mark->SetFill(windows.yellow);
  for (Image* mark : {greenMark.inner, greenMark.outer}) mark->SetFill(windows.green);
}

TimingBar::Passed TimingBar::Sweep(float seconds) {
  Passed passed;
  // Tests the fill of the previous call, so a long step may carry the bar below kBottom before it
  // turns.
  if (Fill() <= kBottom) reduceFill = false;
  if (reduceFill) {
    Move(-SpeedFill * seconds);
    // Reported once a fall: with a window of 0.15, a step from 0.16 to 0.14 reports it and disarms
    // the change until the bar has risen to 0.15 again.
    passed.intoWindow = colorToRed && Fill() <= windows_.yellow;
    if (passed.intoWindow) ChangeColorToRed();
  } else if (Fill() < kTop) {
    Move(SpeedFill * seconds);
    if (!colorToRed && Fill() >= windows_.yellow) ChangeColorToGreen();
  } else {
    // The turn at the top takes a call of its own, without movement.
    passed.top = reduceFill = true;
  }
  return passed;
}

void TimingBar::Move(float amount) {
  pointer->SetFill(pointer->Fill() + amount);
  fill->SetFill(Fill() + amount);
}

void TimingBar::ChangeColorToRed() {
  light->colour = fill->colour = insideColour;
  colorToRed = false;
}

void TimingBar::ChangeColorToGreen() {
  light->colour = fill->colour = kSignalRed;
  colorToRed = true;
}

}  // namespace pellumar
