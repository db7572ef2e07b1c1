/*
 * Compares the published canvas size with the last one fitted, and calls FitTo only when they
 * differ.
 */
#include "localisation/ui_utils/canvas_follower.hpp"

#include "localisation/ui_utils/screen_size.hpp"

namespace pellumar {

void CanvasFollower::Follow() {
  const Vec2 canvas{ScreenSizeManagers::XX, ScreenSizeManagers::YY};
  // Until the gate is set, XX and YY hold their initial values, not a measurement.
  if (!ScreenSizeManagers::GateSizeAcquired || canvas == fitted_) return;
  fitted_ = canvas;
  FitTo(canvas);
}

}  // namespace pellumar
