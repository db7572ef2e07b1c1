/*
 * Drives each overlay from Update while its flag is set; past a threshold, Close clears the flag,
 * waits and hides the object.
 */
#include "fight/hud/flashes.hpp"

#include "fight/hud/effects_switch.hpp"

namespace pellumar {

void WhiteSplashScreenScript::OnEnable() {
  alphavalue = 0;
  AlphaIsNot1 = true;
  Run(HoldEffectsOff());
}

Sequence WhiteSplashScreenScript::HoldEffectsOff() {
  // The fade takes about 0.8 s, so the effects go off while it is still rising.
  co_await Seconds{0.5f};
  _vfxManager->DelayVFX();
}

void WhiteSplashScreenScript::Update() {
  if (!AlphaIsNot1) return;
  alphavalue += Time().delta * 1.2f;
  thisImage->colour.a = std::min(alphavalue, 1.f);
  // Close clears AlphaIsNot1 at the end of this frame, so the next Update does not start a second
  // one.
  if (alphavalue > 0.98) Run(Close());
}

Sequence WhiteSplashScreenScript::Close() {
  co_await EndOfFrame{};
  AlphaIsNot1 = false;
  thisImage->colour.a = 1;
  co_await Seconds{0.5f};
  _vfxManager->VFXOnlyIfSetToTrue();
  co_await EndOfFrame{};
  Owner().Hide();
}

void ExpandingZoomLineScript::OnEnable() {
  xSize = 1;
  ySize = 1;
  thisImage->Enable();
  SizeExpand = true;
}

void ExpandingZoomLineScript::Update() {
  if (!SizeExpand) return;
  xSize += Time().delta * 0.4f;
  ySize += Time().delta * 0.1f;
  Owner().local.scale = {xSize, ySize, 1};
  // Reached after about 0.75 s, when ySize is near 1.075.
  if (xSize > 1.3) Run(Close());
}

Sequence ExpandingZoomLineScript::Close() {
  co_await EndOfFrame{};
  SizeExpand = false;
  thisImage->Disable();
  co_await Seconds{0.2f};
  Owner().Hide();
}

}  // namespace pellumar
