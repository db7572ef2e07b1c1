// The base of what fits itself to the menu canvas that the screen manager has measured: as soon as that is
// known, and again whenever it publishes another size, as when a folding phone is opened or shut while the
// game runs.
#pragma once

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace pellumar {

class CanvasFollower : public Component {
 protected:
  // In canvas units. Only while the component runs: a hidden one is fitted when it is shown again.
  virtual void FitTo(Vec2 canvas) = 0;

 private:
  void OnEnable() override { Follow(); }
  void Update() override { Follow(); }
  void Follow();

  Vec2 fitted_{0};
};

}  // namespace pellumar
