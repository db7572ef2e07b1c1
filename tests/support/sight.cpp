#include "support/sight.hpp"

#include <array>
#include <unordered_map>

namespace pellumar {
namespace {

constexpr float kHides = 0.5f;

float AlphaOf(const Sprite& sprite, Vec2 uv) {
  static std::unordered_map<const Sprite*, Pixels> decoded;
  auto found = decoded.find(&sprite);
  if (found == decoded.end()) found = decoded.emplace(&sprite, sprite.Decode()).first;
  const Pixels& pixels = found->second;
  // The sprite's UVs count from its bottom left, and its rows from the top.
  const IVec2 texel = glm::clamp(IVec2(Vec2(uv.x, 1 - uv.y) * Vec2(pixels.size)), IVec2(0), pixels.size - 1);
  return pixels.rgba[4 * (static_cast<std::size_t>(texel.y) * pixels.size.x + texel.x) + 3] / 255.f;
}

// Where `point` lies in the triangle, by the share of each corner.
Vec3 SharesOf(Vec2 point, const std::array<Vec2, 3>& corner) {
  const Vec2 a = corner[1] - corner[0], b = corner[2] - corner[0], p = point - corner[0];
  const float area = a.x * b.y - a.y * b.x;
  const float u = (p.x * b.y - p.y * b.x) / area, v = (a.x * p.y - a.y * p.x) / area;
  return {1 - u - v, u, v};
}

// As a screen draws a triangle: its corners on a grid of a 256th of a pixel, and a pixel whose centre lies
// on an edge that two triangles share, as on the seam between two pictures, drawn by one of them only. The
// corners of both are worked out apart, and may differ by far less than a step of the grid.
using GridPoint = glm::vec<2, std::int64_t>;

GridPoint OnGrid(Vec2 pixel) { return GridPoint(glm::round(pixel * 256.f)); }

std::int64_t Cross(GridPoint a, GridPoint b) { return a.x * b.y - a.y * b.x; }

// Two triangles that share an edge, both turning anticlockwise, run along it in opposite directions; this
// holds for exactly one of the two.
bool OwnsTheEdge(GridPoint from, GridPoint to) {
  const GridPoint along = to - from;
  return along.y > 0 || (along.y == 0 && along.x < 0);
}

bool Covers(const std::array<Vec2, 3>& corner, Vec2 pixel) {
  std::array<GridPoint, 3> grid{OnGrid(corner[0]), OnGrid(corner[1]), OnGrid(corner[2])};
  const std::int64_t turn = Cross(grid[1] - grid[0], grid[2] - grid[0]);
  if (turn == 0) return false;
  if (turn < 0) std::swap(grid[1], grid[2]);
  const GridPoint point = OnGrid(pixel);
  for (std::size_t from = 0; from < 3; ++from) {
    const GridPoint a = grid[from], b = grid[(from + 1) % 3];
    const std::int64_t side = Cross(b - a, point - a);
    if (side < 0 || (side == 0 && !OwnsTheEdge(a, b))) return false;
  }
  return true;
}

}  // namespace

float OpacityAt(const UiElement& element, Vec2 pixel) {
  const auto* image = dynamic_cast<const Image*>(element.component);
  if (!image || image->additive || image->colour.a <= 0) return 0;
  const Placement& drawn = element.drawnAt;
  const Box bounds = drawn.ScreenBounds();
  if (!Box{bounds.min - 1.f, bounds.max + 1.f}.Contains(pixel)) return 0;

  static std::vector<ImageVertex> mesh;
  mesh.clear();
  AppendImageMesh(*image, drawn.box, image->sprite ? image->sprite->size : IVec2(1), image->Fill(), mesh);
  for (std::size_t first = 0; first + 2 < mesh.size(); first += 3) {
    const std::array<Vec2, 3> corner{drawn.ToScreen(mesh[first].position),
                                     drawn.ToScreen(mesh[first + 1].position),
                                     drawn.ToScreen(mesh[first + 2].position)};
    if (!Covers(corner, pixel)) continue;
    if (!image->sprite) return image->colour.a;
    const Vec3 shares = SharesOf(pixel, corner);
    const Vec2 uv = mesh[first].uv * shares.x + mesh[first + 1].uv * shares.y + mesh[first + 2].uv * shares.z;
    return image->colour.a * AlphaOf(*image->sprite, uv);
  }
  return 0;
}

bool IsPartOf(const UiElement& element, const Object& object) {
  for (const Object* above = &element.component->Owner(); above; above = above->Parent()) {
    if (above == &object) return true;
  }
  return false;
}

const UiElement* PictureOver(const std::vector<UiElement>& elements, std::size_t below, const Object& owner,
                             Vec2 pixel) {
  for (std::size_t above = elements.size(); above-- > below + 1;) {
    const UiElement& element = elements[above];
    if (!IsPartOf(element, owner) && OpacityAt(element, pixel) >= kHides) return &element;
  }
  return nullptr;
}

}  // namespace pellumar
