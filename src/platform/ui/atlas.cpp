#include "platform/ui/atlas.hpp"

#include <cstring>

#include "platform/ui/font.hpp"

namespace pellumar {
namespace {

constexpr IVec2 kSize{4096, 3072};

// Through a local pointer, and with opaque pixels left as they are, as this runs over every pixel of each new
// picture in the frame that first shows it.
Pixels Premultiplied(Pixels pixels) {
  std::uint8_t* const rgba = pixels.rgba.data();
  const std::size_t size = pixels.rgba.size();
  for (std::size_t i = 0; i < size; i += 4) {
    const unsigned alpha = rgba[i + 3];
    if (alpha == 255) continue;
    for (std::size_t channel = i; channel < i + 3; ++channel) {
      rgba[channel] = static_cast<std::uint8_t>((rgba[channel] * alpha + 127) / 255);
    }
  }
  return pixels;
}

// Repeats the outermost pixels once more, so that filtering never reaches a neighbour in the atlas.
Pixels Bordered(const Pixels& pixels) {
  const IVec2 size = pixels.size + 2;
  const int row = 4 * pixels.size.x;
  Pixels bordered{size, std::vector<std::uint8_t>(4 * size.x * size.y)};
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* from = &pixels.rgba[row * glm::clamp(y - 1, 0, pixels.size.y - 1)];
    std::uint8_t* to = &bordered.rgba[4 * size.x * y];
    std::memcpy(to, from, 4);
    std::memcpy(to + 4, from, row);
    std::memcpy(to + 4 + row, from + row - 4, 4);
  }
  return bordered;
}

}  // namespace

Atlas::Atlas() {
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSize.x, kSize.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Box Atlas::SpriteUv(const Sprite* sprite) {
  const auto [entry, isNew] = sprites_.try_emplace(sprite);
  if (isNew)
    entry->second = Add(sprite ? Premultiplied(sprite->Decode()) : Pixels{{1, 1}, {255, 255, 255, 255}});
  return entry->second;
}

const Atlas::Letter& Atlas::LetterFor(char32_t code) {
  const auto [entry, isNew] = letters_.try_emplace(code);
  if (isNew) {
    const font::Glyph glyph = font::MakeGlyph(code);
    entry->second = {glyph.box, Add(glyph.field)};
  }
  return entry->second;
}

void Atlas::Clear() {
  shelves_.clear();
  sprites_.clear();
  letters_.clear();
  overflowed_ = false;
}

Atlas::Shelf* Atlas::ShelfFor(IVec2 size) {
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= size.y && shelf.freeCorner.x + size.x <= kSize.x;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (best && best->height <= size.y * 3 / 2 + 32) return best;

  const int top = shelves_.empty() ? 0 : shelves_.back().freeCorner.y + shelves_.back().height;
  const int height = size.y + size.y / 16;
  if (top + height > kSize.y || size.x > kSize.x) return best;
  return &shelves_.emplace_back(Shelf{{0, top}, height});
}

Box Atlas::Add(const Pixels& pixels) {
  const Pixels bordered = Bordered(pixels);
  Shelf* shelf = ShelfFor(bordered.size);
  if (!shelf) {
    overflowed_ = true;
    return {};
  }
  const IVec2 corner = shelf->freeCorner;
  shelf->freeCorner.x += bordered.size.x;
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bordered.size.x, bordered.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, bordered.rgba.data());
  // The picture's top row comes first, so its bottom left is the corner with the larger V.
  const Vec2 first = corner + 1, last = first + Vec2(pixels.size);
  return {Vec2(first.x, last.y) / Vec2(kSize), Vec2(last.x, first.y) / Vec2(kSize)};
}

}  // namespace pellumar
