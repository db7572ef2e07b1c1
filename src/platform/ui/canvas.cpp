/*
 * Finds where an object lies on the screen by climbing to its canvas and then placing each
 * rectangle within its parent's on the way back. Nothing is cached, so each call walks the whole
 * chain.
 */
#include "platform/ui/canvas.hpp"

#include "platform/device.hpp"

namespace pellumar {

float Canvas::Scale() const { return CanvasScale(ScreenSize(), match); }

Vec2 Canvas::Size() const { return Vec2(ScreenSize()) / Scale(); }

Placement Canvas::Place() const {
  return {{-Size() / 2.f, Size() / 2.f}, Vec2(ScreenSize()) / 2.f, {Scale(), 0}, {0, Scale()}};
}

Placement PlacementOf(const Object& object) {
  if (const auto* canvas = object.Find<Canvas>()) return canvas->Place();
  Assert(object.Parent() != nullptr, "\"{}\" is on no canvas", object.Name());
  const auto* rect = object.Find<UiRect>();
  return PlaceWithin(PlacementOf(*object.Parent()), rect ? Anchoring(*rect) : Anchoring{}, object.local);
}

Vec2 ScreenPosition(const Object& object) { return PlacementOf(object).origin; }

void SetScreenPosition(Object& object, Vec2 pixel) {
  const Placement parent = PlacementOf(*object.Parent());
  // Both points are in the parent's units, so their difference is the shift needed, whatever the
  // anchors and the pivot. Z stays as it was.
  object.local.position += Vec3(parent.FromScreen(pixel) - parent.FromScreen(ScreenPosition(object)), 0);
}

void MoveUnderKeepingScreenPosition(Object& object, Object& parent) {
  const Vec2 pixel = ScreenPosition(object);
  object.MoveUnder(parent, Keep::LocalPlacement);
  SetScreenPosition(object, pixel);
}

}  // namespace pellumar
