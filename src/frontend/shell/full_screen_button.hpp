// Keeps its rectangle over the whole canvas, and 300 units taller, at every size that the screen takes.
#pragma once

#include "localisation/ui_utils/canvas_follower.hpp"

namespace pellumar {

class FullScreenButtonScript : public CanvasFollower {
  void FitTo(Vec2 canvas) override;
};

}  // namespace pellumar
