/*
 * Finds the offset to the edge for pixels that lie on it, spreads those offsets over the picture
 * in a forward and a backward sweep, and takes their lengths. The sign is added last, from the
 * coverage alone.
 */
#include "platform/ui/distance_field.hpp"

namespace pellumar {

// Pixels on the edge know their nearest edge point from their coverage and its slope. Two sweeps over the
// picture then pass the nearest point on from neighbour to neighbour.
std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, IVec2 size) {
  const auto at = [size](IVec2 pixel) { return pixel.y * size.x + pixel.x; };
  const auto covered = [&](IVec2 pixel) {
    return coverage[at(glm::clamp(pixel, IVec2(0), size - 1))] / 255.f;
  };

  std::vector<Vec2> toEdge(coverage.size(), Vec2(1e4f));
  for (IVec2 p{0}; p.y < size.y; ++p.y) {
    for (p.x = 0; p.x < size.x; ++p.x) {
      const float here = covered(p);
      const Vec2 inwards{covered(p + IVec2(1, 0)) - covered(p - IVec2(1, 0)),
                         covered(p + IVec2(0, 1)) - covered(p - IVec2(0, 1))};
      const float slope = glm::length(inwards);
      // A hard step from 0 to 1 has no grey pixel, but the difference across it gives a slope of 1
      // on both sides.
      const bool onEdge = (here > 0 && here < 1) || slope >= 1;
      // A coverage of a half puts the edge through the pixel's centre. At 0.25 it lies a quarter
      // of a pixel inwards, at 0.75 as far outwards.
      if (onEdge && slope > 0) toEdge[at(p)] = inwards / slope * (0.5f - here);
    }
  }

  for (const int step : {1, -1}) {
    const IVec2 first = step > 0 ? IVec2(0) : size - 1;
    for (IVec2 p = first; p.y >= 0 && p.y < size.y; p.y += step) {
      for (p.x = first.x; p.x >= 0 && p.x < size.x; p.x += step) {
        for (const IVec2 behind : {IVec2(-1, 0), IVec2(-1, -1), IVec2(0, -1), IVec2(1, -1)}) {
          const IVec2 neighbour = p + behind * step;
          if (neighbour != glm::clamp(neighbour, IVec2(0), size - 1)) continue;
          // The neighbour's offset counts from the neighbour, so the step to it is added.
          const Vec2 offered = toEdge[at(neighbour)] + Vec2(behind * step);
          Vec2& nearest = toEdge[at(p)];
          if (glm::dot(offered, offered) < glm::dot(nearest, nearest)) nearest = offered;
        }
      }
    }
  }

  std::vector<float> distances(coverage.size());
  for (std::size_t i = 0; i < distances.size(); ++i) {
    distances[i] = glm::length(toEdge[i]) * (coverage[i] >= 128 ? 1 : -1);
  }
  return distances;
}

}  // namespace pellumar
