// The interface font: its measures, in shares of the text's size, and its glyphs as distance fields.
#pragma once

#include "platform/core/png.hpp"
#include "platform/ui/layout.hpp"

namespace pellumar::font {

// How far from a glyph's edge its distance field reaches, either way.
inline constexpr float kFieldReach = 0.17f;

struct Glyph {
  Box box;       // around the pen
  Pixels field;  // in alpha: a half on the edge, more inside
};

bool Has(char32_t code);
// From the pen of one character to that of the next, which may be 0.
float Advance(char32_t code, char32_t next);
float CapitalHeight();
Glyph MakeGlyph(char32_t code);

}  // namespace pellumar::font
