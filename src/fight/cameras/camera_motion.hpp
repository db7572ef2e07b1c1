// Small components that move a camera, or hold it still.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

// Shakes a camera or a stage once each time that it is enabled. Hiding its object disables it.
class CamShakeScript : public Component {
 public:
  float powerShake = 0.2f;
  float slowDownAmount = 3;
  float initialDuration = 0.6f;

  void Restart();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  Sequence AcquirePosition();
  void ComeToRest();

  float duration = 0;
  Vec3 startPos{0};
  bool boomShakeOn = false;
  bool posAcquired = false;
};

class CamTracking : public Component {
 public:
  const Object* target = nullptr;

 private:
  void Update() override;
};

// For half a second after it is enabled, a queued attack does not change the action camera.
class ActionCamLimiter : public Component {
  void OnEnable() override { Run(HoldCamera()); }
  Sequence HoldCamera();
};

}  // namespace pellumar
