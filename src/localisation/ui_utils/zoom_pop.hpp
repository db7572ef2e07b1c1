// A text that swells, holds, shrinks away and hides its object. Showing the object plays it again.
#pragma once

#include "platform/scene/component.hpp"

namespace pellumar {

class Label;

class UIZoomInAndOut : public Component {
 public:
  Label* thisText = nullptr;
  float zoomspeed = 1.5f;  // scale gained in a second; it shrinks half as fast again

 private:
  void OnEnable() override;
  void Update() override;
  Sequence DelayBeforeZoomOut();
  void Grow(float amount);

  float currentScale = 1;
  bool zoomingIn = false;
  bool zoomingOut = false;
};

}  // namespace pellumar
