// The triangles of an image: plain, sliced, or partly filled.
#pragma once

#include <vector>

#include "platform/ui/layout.hpp"

namespace pellumar {

// Where an image's fill starts. Radial fills start at `ImageShape::startAngle`.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

struct ImageShape {
  Vec4 slice{0};         // the left, bottom, right and top borders that do not stretch, in sprite pixels
  float sliceScale = 1;  // canvas units for each of those pixels
  FillFrom fillFrom = FillFrom::Left;
  float startAngle = 0;     // degrees clockwise from the top
  bool keepAspect = false;  // shrinks to the sprite's proportions, around the centre
};

struct ImageVertex {
  Vec2 position;
  Vec2 uv;  // from the bottom left of the sprite
};

// Appends three vertices for each triangle.
void AppendImageMesh(const ImageShape& shape, Box box, Vec2 spriteSize, float fill,
                     std::vector<ImageVertex>& triangles);

}  // namespace pellumar
