/*
 * Settles the image's proportions first, then builds either a fan for a radial fill or nine
 * patches cut to the filled part. Positions and texture coordinates are cut together, so a partial
 * fill hides some of the picture and does not squash it.
 */
#include "platform/ui/image_mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace pellumar {
namespace {

// Appends the part of `patch` that lies within `visible`.
void AppendPatch(Box patch, Box uv, Box visible, std::vector<ImageVertex>& triangles) {
  const Box cut{glm::max(patch.min, visible.min), glm::min(patch.max, visible.max)};
  // This also drops patches of no width or height, such as the borders of an unsliced image,
  // before the division by the patch's size below.
  if (cut.Size().x <= 0 || cut.Size().y <= 0) return;
  using namespace anchor;
  for (const Vec2 corner : {kBottomLeft, kBottomRight, kTopRight, kBottomLeft, kTopRight, kTopLeft}) {
    const Vec2 point = cut.At(corner);
    triangles.push_back({point, uv.At((point - patch.min) / patch.Size())});
  }
}

Box FilledPart(Box box, FillFrom from, float fill) {
  const int axis = from == FillFrom::Left || from == FillFrom::Right ? 0 : 1;
  // A box from 0 to 200, filled to 0.25 from the left, loses 150 and ends at 50.
  const float empty = box.Size()[axis] * (1 - fill);
  if (from == FillFrom::Left || from == FillFrom::Bottom) {
    box.max[axis] -= empty;
  } else {
    box.min[axis] += empty;
  }
  return box;
}

void AppendSlices(const ImageShape& shape, Box box, Vec2 spriteSize, Box visible,
                  std::vector<ImageVertex>& triangles) {
  const Vec2 low{shape.slice.x, shape.slice.y}, high{shape.slice.z, shape.slice.w};
  // Borders that do not fit shrink together, so that corners keep their shape.
  const Vec2 room = box.Size() / glm::max(low + high, 0.001f);
  // Two borders of 30 in a box 40 wide leave a room of 0.67, so each becomes 20 and the middle
  // vanishes.
  const float scale = std::min({shape.sliceScale, room.x, room.y});
  const std::array<Vec2, 4> lines{box.min, box.min + low * scale, box.max - high * scale, box.max};
  const std::array<Vec2, 4> uvs{Vec2(0), low / spriteSize, 1.f - high / spriteSize, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AppendPatch({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}},
                  {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, visible, triangles);
    }
  }
}

// A fan from the centre, broken at the corners of the box.
void AppendFan(const ImageShape& shape, Box box, float fill, std::vector<ImageVertex>& triangles) {
  const float sweep = 360 * fill;
  // The fan is walked clockwise in both cases. An anticlockwise fill therefore begins one sweep
  // before the start angle and ends on it.
  const float first = shape.fillFrom == FillFrom::Clockwise ? shape.startAngle : shape.startAngle - sweep;
  const auto onEdge = [](float degrees) {
    const Vec2 direction{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
    // Dividing by the longer component pushes the direction out to the edge of the unit square: 45
    // degrees gives (1, 1), 90 degrees gives (1, 0.5).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  // The first corner strictly after `first`: 45 when starting at 0, but 135 when starting at 45,
  // so that no empty triangle comes first.
  float corner = 45 + 90 * (std::floor((first - 45) / 90) + 1);
  for (float from = first; from < first + sweep; corner += 90) {
    const float to = std::min(corner, first + sweep);
    for (const Vec2 uv : {anchor::kCentre, onEdge(to), onEdge(from)}) triangles.push_back({box.At(uv), uv});
    from = to;
  }
}

}  // namespace

void AppendImageMesh(const ImageShape& shape, Box box, Vec2 spriteSize, float fill,
                     std::vector<ImageVertex>& triangles) {
  if (shape.keepAspect) {
    const Vec2 room = box.Size() / spriteSize;
    const Vec2 centre = box.At(anchor::kCentre), reach = spriteSize * std::min(room.x, room.y) / 2.f;
    box = {centre - reach, centre + reach};
  }
  if (shape.fillFrom == FillFrom::Clockwise || shape.fillFrom == FillFrom::Anticlockwise) {
    AppendFan(shape, box, fill, triangles);
  } else {
    AppendSlices(shape, box, spriteSize, FilledPart(box, shape.fillFrom, fill), triangles);
  }
}

}  // namespace pellumar
