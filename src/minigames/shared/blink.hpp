// Timelines that switch something on and off, for a sequence to `co_await`.
#pragma once

#include <span>

#include "platform/scene/object.hpp"

namespace pellumar {

// Calls `set` with true, false, true and so on, and holds each state for its time in `unit`s of seconds.
// `holds` has to outlive the sequence.
template <class Switch>
Sequence Alternate(Switch set, std::span<const float> holds, float unit = 1) {
  bool on = false;
  for (const float hold : holds) {
    on = !on;
    set(on);
    co_await Seconds{hold * unit};
  }
}

// Shows and hides the object in turn, and leaves it as the last hold had it.
inline Sequence Blink(Object* object, std::span<const float> holds, float unit = 1) {
  return Alternate([object](bool on) { object->SetShown(on); }, holds, unit);
}

inline Sequence ShowFor(Object* object, float seconds) {
  object->Show();
  co_await Seconds{seconds};
  object->Hide();
}

inline void SetAllShown(std::initializer_list<Object*> objects, bool shown) {
  for (Object* object : objects) object->SetShown(shown);
}
inline void ShowAll(std::initializer_list<Object*> objects) { SetAllShown(objects, true); }
inline void HideAll(std::initializer_list<Object*> objects) { SetAllShown(objects, false); }

}  // namespace pellumar
