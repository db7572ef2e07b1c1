// Small components that move a camera, or hold it still.
#pragma once

#include "localisation/ui_utils/shake.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

// Shakes a camera or a stage once each time that it is enabled. Hiding its object disables it.
class CamShakeScript : public Shake {
 public:
  CamShakeScript() : Shake(0.2f, 0.6f) {}

  void Restart();

 private:
  void OnEnable() override { Run(AcquirePosition()); }
  void OnDisable() override;
  Sequence AcquirePosition();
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
