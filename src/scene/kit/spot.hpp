// Short ways to say where a widget goes in its parent. Y is up. Every widget's pivot is its centre, so it
// scales and turns in place, and its object's local position is where that centre lies.
#pragma once

#include "platform/ui/layout.hpp"

namespace pellumar {

struct Spot {
  Anchoring anchoring;
  Vec2 offset{0};
};

inline constexpr Spot kWhole{};

// Its centre lies at `offset` from that point of the parent.
inline Spot Around(Vec2 point, Vec2 offset, Vec2 size) {
  return {{point, point, anchor::kCentre, size}, offset};
}

inline Spot Centred(Vec2 size, Vec2 offset = {0, 0}) { return Around(anchor::kCentre, offset, size); }

// Its own corner or edge lies at `offset` from the parent's: `At(anchor::kTopRight, {-40, -40}, {300, 120})`.
inline Spot At(Vec2 point, Vec2 offset, Vec2 size) {
  return Around(point, offset + (anchor::kCentre - point) * size, size);
}

// Stretches between two points of the parent. The margins are left, bottom, right and top.
inline Spot Between(Vec2 from, Vec2 to, Vec4 margins = Vec4(0)) {
  const Vec2 low{margins.x, margins.y}, high{margins.z, margins.w};
  return {{from, to, anchor::kCentre, -(low + high)}, (low - high) / 2.f};
}

// Fills the parent but for margins, which may be negative.
inline Spot Inset(float left, float bottom, float right, float top) {
  return Between(anchor::kBottomLeft, anchor::kTopRight, {left, bottom, right, top});
}
inline Spot Inset(float margin) { return Inset(margin, margin, margin, margin); }

// As wide as the parent but for side margins; `y` from its `anchor::kTop`, `kCentre` or `kBottom`.
inline Spot Across(Vec2 point, float y, float height, float margin = 0) {
  Spot spot = At({0.5f, point.y}, {0, y}, {-2 * margin, height});
  spot.anchoring.anchorMin.x = 0;
  spot.anchoring.anchorMax.x = 1;
  return spot;
}

// The place of item `index` in a grid that starts with `first` and fills row by row, downwards.
inline Spot GridCell(Spot first, int index, int columns, Vec2 gap) {
  first.offset += Vec2(index % columns, -(index / columns)) * (first.anchoring.size + gap);
  return first;
}

}  // namespace pellumar
