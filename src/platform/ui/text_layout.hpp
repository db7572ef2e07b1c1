// Breaking text into lines and fitting it into a box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/layout.hpp"

namespace pellumar {

struct TextStyle {
  float size = 44;          // in canvas units
  float smallestSize = 34;  // it shrinks no further to fit
  Vec2 align = anchor::kCentre;
  bool wrap = true;

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
  struct Letter {
    char32_t code;
    Vec2 pen;  // on the baseline, from the bottom left of the box
  };

  std::vector<Letter> letters;
  float size = 0;
  Box bounds;
  bool clipped = false;  // it does not fit even at its smallest size
};

void LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize, TextLayout& layout);

// Whether the font can draw every character of the text.
bool FontCovers(std::string_view text);

}  // namespace pellumar
