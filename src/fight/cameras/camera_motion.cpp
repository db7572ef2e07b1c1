/*
 * Shakes a camera from its recorded rest position, turns one towards its target, and holds back
 * action-camera changes for a time.
 */
#include "fight/cameras/camera_motion.hpp"

#include "fight/fighters/director.hpp"

namespace pellumar {

void CamShakeScript::Restart() {
  Disable();
  Enable();
}

Sequence CamShakeScript::AcquirePosition() {
  RecordRestPosition();
  co_await EndOfFrame{};
  BeginShaking();
}

void CamShakeScript::OnDisable() {
  Shake::OnDisable();
  // Hiding the object would otherwise leave the component enabled, and the next showing would
  // shake again.
  Disable();
}

void CamTracking::Update() {
  Owner().SetWorldRotation(LookRotation(Owner().WorldPosition(), target->WorldPosition()));
}

Sequence ActionCamLimiter::HoldCamera() {
  ActionAnimationManager::delayActionCamChange = true;
  co_await Seconds{0.5f};
  ActionAnimationManager::delayActionCamChange = false;
}

}  // namespace pellumar
