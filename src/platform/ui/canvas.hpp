// Canvases and the rectangles on them. Children draw over their parent, later siblings over earlier ones.
#pragma once

#include "platform/scene/object.hpp"
#include "platform/ui/layout.hpp"

namespace pellumar {

// Covers the screen. A canvas that was added later lies over an earlier one.
class Canvas : public Listed<Canvas> {
 public:
  float match = 0.5f;  // see `CanvasScale`

  float Scale() const;
  // In canvas units.
  Vec2 Size() const;
  Placement Place() const;
};

// An object without one fills its parent's rectangle.
class UiRect : public Component, public Anchoring {
 public:
  explicit UiRect(const Anchoring& anchoring = {}) : Anchoring(anchoring) {}
};

// Where an object under a canvas lies now, shown or not.
Placement PlacementOf(const Object& object);

// Its pivot, in pixels from the bottom left of the screen.
Vec2 ScreenPosition(const Object& object);
void SetScreenPosition(Object& object, Vec2 pixel);

void MoveUnderKeepingScreenPosition(Object& object, Object& parent);

}  // namespace pellumar
