/*
 * Drives the scale from Update in two phases with a timed pause between them. OnEnable resets both
 * flags and the scale, so a showing does not depend on how the last one ended.
 */
#include "localisation/ui_utils/zoom_pop.hpp"

#include "platform/ui/widgets.hpp"

namespace pellumar {
namespace {

constexpr float kTargetScale = 1.8f;
constexpr float kOutScale = 0.2f;

}  // namespace

void UIZoomInAndOut::OnEnable() {
  Owner().local.scale = Vec3(1);
  currentScale = 1;
  zoomingIn = true;
  zoomingOut = false;
  thisText->Enable();
}

void UIZoomInAndOut::Update() {
  if (zoomingIn) {
    Grow(Time().delta * zoomspeed);
    if (currentScale > kTargetScale) {
      Run(DelayBeforeZoomOut());
      // Cleared at once, so that the scale holds and only one pause is started.
      zoomingIn = false;
    }
  }
  if (zoomingOut) {
    // At the default speed this is 2.25 a second, so 1.8 falls to 0.2 in about 0.7 seconds.
    Grow(-Time().delta * 1.5f * zoomspeed);
    if (currentScale <= kOutScale) {
      thisText->Disable();
      Owner().Hide();
    }
  }
}

Sequence UIZoomInAndOut::DelayBeforeZoomOut() {
  co_await Seconds{0.5f};
  zoomingOut = true;
}

void UIZoomInAndOut::Grow(float amount) {
  currentScale += amount;
  Owner().local.scale = {currentScale, currentScale, 0};
}

}  // namespace pellumar
