// Keeps its rectangle over the whole canvas, and 300 units taller, at every size that the screen takes. It
// stretches with the canvas, so it covers a new shape from the first frame of it, before the canvas has been
// measured again.
#pragma once

#include "platform/scene/component.hpp"

namespace pellumar {

class FullScreenButtonScript : public Component {
  void OnCreate() override;
};

}  // namespace pellumar
