/*
 * Each sequence, started on enabling, waits out its time and then shows or hides the object it was
 * given or its own.
 */
#include "localisation/ui_utils/timed_activation.hpp"

namespace pellumar {

Sequence DelayedActivation::DelayedStart() {
  co_await Seconds{_delayTime};
  _objectToDelay->Show();
}

Sequence Deactivation::EndThis() {
  co_await Seconds{_gameobjectLifetime};
  Owner().Hide();
}

Sequence ParentDeactivation::EndThis() {
  co_await Seconds{_gameobjectLifetime};
  if (_additionalObject) _additionalObject->Hide();
  co_await EndOfFrame{};
  _parentObject->Hide();
}

}  // namespace pellumar
