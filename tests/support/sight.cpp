#include "support/sight.hpp"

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

// Where `point` lies in the triangle, by the share of each corner; none negative if it lies within.
Vec3 SharesOf(Vec2 point, const ImageVertex* corner) {
  const Vec2 a = corner[1].position - corner[0].position, b = corner[2].position - corner[0].position;
  const Vec2 p = point - corner[0].position;
  const float area = a.x * b.y - a.y * b.x;
  if (area == 0) return Vec3(-1);
  const float u = (p.x * b.y - p.y * b.x) / area, v = (a.x * p.y - a.y * p.x) / area;
  return {1 - u - v, u, v};
}

}  // namespace

float OpacityAt(const UiElement& element, Vec2 pixel) {
  const auto* image = dynamic_cast<const Image*>(element.component);
  if (!image || image->additive || image->colour.a <= 0) return 0;
  const Placement& drawn = element.drawnAt;
  const Vec2 point = drawn.FromScreen(pixel);
  if (!drawn.box.Contains(point)) return 0;

  static std::vector<ImageVertex> mesh;
  mesh.clear();
  AppendImageMesh(*image, drawn.box, image->sprite ? image->sprite->size : IVec2(1), image->Fill(), mesh);
  for (std::size_t first = 0; first + 2 < mesh.size(); first += 3) {
    const Vec3 shares = SharesOf(point, &mesh[first]);
    if (glm::any(glm::lessThan(shares, Vec3(-1e-4f)))) continue;
    if (!image->sprite) return image->colour.a;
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
