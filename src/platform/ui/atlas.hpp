// The one texture that holds every sprite and glyph in use, so that the whole interface is one draw call.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/gl.hpp"
#include "platform/ui/layout.hpp"
#include "platform/ui/sprite.hpp"

namespace pellumar {

class Atlas {
 public:
  struct Letter {
    Box box;  // around the pen, in shares of the text's size
    Box uv;
  };

  Atlas();

  // Each is added at its first use. Without a sprite, plain white.
  Box SpriteUv(const Sprite* sprite);
  const Letter& LetterFor(char32_t code);

  // Something found no room. `Clear` makes room for what is in use now.
  bool Overflowed() const { return overflowed_; }
  void Clear();

  void Bind() const { glBindTexture(GL_TEXTURE_2D, texture_); }

 private:
  struct Shelf {
    IVec2 freeCorner;
    int height;
  };

  Shelf* ShelfFor(IVec2 size);
  Box Add(const Pixels& pixels);

  GlTexture texture_;
  std::vector<Shelf> shelves_;
  std::unordered_map<const Sprite*, Box> sprites_;
  std::unordered_map<char32_t, Letter> letters_;
  bool overflowed_ = false;
};

}  // namespace pellumar
