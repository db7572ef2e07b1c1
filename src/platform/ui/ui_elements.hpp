// The interface as it stands, flattened into a list for drawing, touching and inspecting.
#pragma once

#include <vector>

#include "platform/ui/canvas.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

struct UiElement {
  Component* component;  // a graphic, a button or a back-key catcher
  Placement placement;
  // By the state of the nearest button around it.
  Placement drawnAt;
  float brightness = 1;
};

// Replaces `elements` with those that are running, the bottommost first.
void CollectUi(std::vector<UiElement>& elements);

// The topmost element that catches a touch there, as a button; null if it is none, or if nothing catches it.
Button* ButtonAt(const std::vector<UiElement>& elements, Vec2 pixel);

}  // namespace pellumar
