// Timers that show or hide objects, counted from when the component is enabled.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

// Shows an object after a delay, at most once: being disabled removes the component.
class DelayedActivation : public Component {
 public:
  Handle<Object> _objectToDelay;
  float _delayTime = 0;

 private:
  void OnEnable() override { Run(DelayedStart()); }
  void OnDisable() override { Remove(); }
  Sequence DelayedStart();
};

// Hides its own object.
class Deactivation : public Component {
 public:
  float _gameobjectLifetime = 1;

 private:
  void OnEnable() override { Run(EndThis()); }
  Sequence EndThis();
};

// Hides the additional object, if there is one, and the parent at the end of that frame.
class ParentDeactivation : public Component {
 public:
  Handle<Object> _parentObject;
  Handle<Object> _additionalObject;
  float _gameobjectLifetime = 4;

 private:
  void OnEnable() override { Run(EndThis()); }
  Sequence EndThis();
};

}  // namespace pellumar
