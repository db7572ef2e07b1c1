/*
 * Puts an object at a new random point about its rest position on each update until the time runs
 * out, then returns it. The rest position must be recorded before a shake begins.
 */
#include "localisation/ui_utils/shake.hpp"

#include "platform/device.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

void Shake::RecordRestPosition() { startPos = Owner().local.position; }

void Shake::BeginShaking() {
  Assert(startPos.has_value(), "\"{}\" shakes without a rest position", Owner().Name());
  duration = initialDuration;
  posAcquired = true;
}

void Shake::Update() {
  if (!posAcquired) return;
  if (duration > 0) {
    Owner().local.position = *startPos + Dice().InUnitSphere() * powerShake;
    // With 0.8 and a slowdown of 3, the shake lasts about 0.27 seconds.
    duration -= Time().delta * slowDownAmount;
  } else {
    ReturnToRest();
    OnShakeEnded();
  }
}

void Shake::OnDisable() {
  ReturnToRest();
  // Forgotten, so that the next enabling has to record it where the object then stands.
  startPos.reset();
}

void Shake::ReturnToRest() {
  posAcquired = false;
  if (startPos) Owner().local.position = *startPos;
}

Sequence UIShakeScript::GetNowPos() {
  co_await EndOfFrame{};
  RecordRestPosition();
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  BeginShaking();
}

}  // namespace pellumar
