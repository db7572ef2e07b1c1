#include "fight/hud/gate.hpp"

#include <algorithm>

#include "localisation/ui_utils/screen_size.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/sound.hpp"

namespace pellumar {

void GateControllerScript::CloseGate() {
  StopSequences();  // an opening that is still running would end by taking the doors away
  BlockTouches(true);
  HoldBackKey(true);
  Run(ClosingGateCoroutines());
}

// The first steps count frames, so that they pass while time stands still.
Sequence GateControllerScript::ClosingGateCoroutines() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  Time().timeScale = 1;
  co_await EndOfFrame{};
  DrawDoors();
  PlayDoors("closeGate");
  co_await Seconds{0.5f};
  GateSound->Play();
  HoldBackKey(false);  // the doors have met
  co_await Seconds{0.5f};
  if (_selectionPageShake) _selectionPageShake->Enable();
}

Sequence GateControllerScript::OpenGateCoroutines() {
  DrawDoors();
  BlockTouches(true);
  co_await EndOfFrame{};
  PlayDoors("openGate");
  GateSound_open->Play();
  co_await Seconds{1.5f};
  HidingGate();
}

Sequence GateControllerScript::DeactivateRaycast() {
  DrawDoors();
  BlockTouches(true);
  co_await Seconds{0.2f};
  GateSound_open->Play();
  co_await Seconds{1.1f};
  BlockTouches(false);
}

void GateControllerScript::HidingGate() {
  for (Image* door : _gateImage) door->Disable();
  BlockTouches(false);
  HoldBackKey(false);
}

void GateControllerScript::DrawDoors() {
  for (Animator* door : _gateAnimation) door->Enable();
  for (Image* door : _gateImage) door->Enable();
}

void GateControllerScript::BlockTouches(bool blocking) { touchCover->catchesTouches = blocking; }

void GateControllerScript::PlayDoors(std::string_view state) {
  for (Animator* door : _gateAnimation) door->Play(state);
}

float GateScale(Vec2 canvas, Vec2 doorSize) {
  constexpr float kOverhang = 16;  // past each edge, so that rounding never leaves a line of light
  const Vec2 reach{canvas.x / 2 + kOverhang, canvas.y + 2 * kOverhang};
  return std::max({1.f, reach.x / doorSize.x, reach.y / doorSize.y});
}

// The scale moves the doors as well as sizing them, since the doors' clips move them by their own width.
void GateImageScaler::Fit() {
  const Vec2 canvas{ScreenSizeManagers::XX, ScreenSizeManagers::YY};
  if (!ScreenSizeManagers::GateSizeAcquired || canvas == fitted_) return;
  fitted_ = canvas;
  const float scale = GateScale(canvas, doorSize);
  Owner().local.scale = {scale, scale, 1};
}

}  // namespace pellumar
