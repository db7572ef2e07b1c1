// Components that copy a value from elsewhere in the scene.
#pragma once

#include "platform/ui/widgets.hpp"

namespace pellumar {

// Takes another label's text once, each time that it is enabled.
class TimeCloningUI : public Component {
 public:
  Label* thisText = nullptr;
  Label* textToClone = nullptr;

 private:
  void OnEnable() override { thisText->text = textToClone->text; }
};

// Keeps an object's world rotation where a developer can read it.
class RotationNumberExtractonScript : public Component {
 public:
  Object* thisGameObjectTransform = nullptr;

  Quat ThisQuaternion = kNoRotation;
  float Wnumber = 0;

 private:
  void Update() override {
    ThisQuaternion = thisGameObjectTransform->WorldRotation();
    Wnumber = ThisQuaternion.w;
  }
};

}  // namespace pellumar
