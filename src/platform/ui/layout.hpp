// Anchored rectangles. The interface has Y up, and screen pixels count from the bottom left.
#pragma once

#include "platform/core/math.hpp"

namespace pellumar {

// Points of a rectangle, as shares of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
};

// How a rectangle hangs in its parent's. It spans from one anchor to the other, plus `size`, and its
// object's local position is the offset of its pivot. The default fills the parent.
struct Anchoring {
  Vec2 anchorMin = anchor::kBottomLeft;
  Vec2 anchorMax = anchor::kTopRight;
  Vec2 pivot = anchor::kCentre;
  Vec2 size{0};
};

// A rectangle that has been laid out: its box around its pivot, and where that lies on the screen.
struct Placement {
  Box box;
  Vec2 origin{0};
  Vec2 right{1, 0};
  Vec2 up{0, 1};

  Vec2 ToScreen(Vec2 point) const { return origin + right * point.x + up * point.y; }
  Vec2 FromScreen(Vec2 pixel) const;
  Box ScreenBounds() const;
};

// Only the pose's X and Y, its turn about Z and its scale in X and Y count.
Placement PlaceWithin(const Placement& parent, const Anchoring& anchoring, const Pose& pose);

// Pixels for each canvas unit. A match of 0 keeps the canvas 1920 wide, 1 keeps it 1080 high.
float CanvasScale(IVec2 screen, float match);

}  // namespace pellumar
