/*
 * Lays a rectangle out within its parent's and converts between its units and screen pixels.
 * Origin and axes are already in pixels, so the parent's placement is all a child needs from
 * above.
 */
#include "platform/ui/layout.hpp"

#include <cmath>

namespace pellumar {

// The axes need some length and different directions, as a scale of 0 leaves no inverse.
Vec2 Placement::FromScreen(Vec2 pixel) const { return glm::inverse(glm::mat2(right, up)) * (pixel - origin); }

Box Placement::ScreenBounds() const {
  const Vec2 centre = ToScreen(box.At(anchor::kCentre));
  const Vec2 reach = (glm::abs(right * box.Size().x) + glm::abs(up * box.Size().y)) / 2.f;
  return {centre - reach, centre + reach};
}

Placement PlaceWithin(const Placement& parent, const Anchoring& anchoring, const Pose& pose) {
  const Box anchors{parent.box.At(anchoring.anchorMin), parent.box.At(anchoring.anchorMax)};
  const Vec2 size = anchors.Size() + anchoring.size;
  const Vec2 across = pose.rotation * Vec3(1, 0, 0);
  return {.box = {-size * anchoring.pivot, size * (1.f - anchoring.pivot)},
          .origin = parent.ToScreen(anchors.At(anchoring.pivot) + Vec2(pose.position)),
          .right = (parent.right * across.x + parent.up * across.y) * pose.scale.x,
          .up = (parent.up * across.x - parent.right * across.y) * pose.scale.y};
}

float CanvasScale(IVec2 screen, float match) {
  const Vec2 scale = Vec2(screen) / Vec2(1920, 1080);
  // At a match of 0.5, a screen of 3840 by 1080 gives the square root of 2 times 1, about 1.41.
  return std::pow(scale.x, 1 - match) * std::pow(scale.y, match);
}

}  // namespace pellumar
