/*
 * Fades the splash in frame by frame, while a timed sequence ends the fade, brings up the menu
 * camera and destroys the object.
 */
#include "frontend/shell/splash.hpp"

namespace pellumar {

void UI_CAM_SCRIPT::OnEnable() {
  backgroundIMG = &splashBackground->Get<Image>();
  Run(OpenSelectionCam());
}

void UI_CAM_SCRIPT::Update() {
  if (opacityValue >= 1 || splashDone) return;
  // A tenth a second: from 0, the opacity has reached only about 0.3 when the sequence stops the
  // fade after three seconds.
  opacityValue += Time().delta * 0.1f;
  backgroundIMG->colour = {1, 1, 1, std::min(opacityValue, 1.f)};
}

Sequence UI_CAM_SCRIPT::OpenSelectionCam() {
  co_await Seconds{3};
  splashDone = true;
  blankBackGround->Show();
  co_await Seconds{1};
  selectionCam->Show();
  Owner().Destroy();
}

}  // namespace pellumar
