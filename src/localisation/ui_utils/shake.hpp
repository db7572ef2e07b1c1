// Shaking an object about its rest position: what all shakes have in common, and the interface's shake.
#pragma once

#include <optional>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace pellumar {

// A subclass decides when the rest position is recorded, and what follows the shake.
class Shake : public Component {
 public:
  float powerShake;       // the radius, in local units; it does not shrink as the shake runs down
  float initialDuration;  // a shake lasts this divided by `slowDownAmount`, in seconds
  float slowDownAmount = 3;

 protected:
  Shake(float power, float length) : powerShake(power), initialDuration(length) {}

  void RecordRestPosition();
  // Shakes from the next update on.
  void BeginShaking();
  // Called once the object is back at rest.
  virtual void OnShakeEnded() {}

  void Update() override;
  // Puts the object back, unless its rest position has not been recorded since the last enabling.
  void OnDisable() override;

 private:
  void ReturnToRest();

  std::optional<Vec3> startPos;
  float duration = 0;
  bool posAcquired = false;
};

// Add it disabled. Each enabling gives one shake, after which it disables itself.
class UIShakeScript : public Shake {
 public:
  UIShakeScript() : Shake(12, 0.8f) {}

 private:
  void OnEnable() override { Run(GetNowPos()); }
  void OnShakeEnded() override { Disable(); }
  Sequence GetNowPos();
};

}  // namespace pellumar
