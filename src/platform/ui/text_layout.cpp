/*
 * Breaks text into lines, shrinks it until the block fits the box, then sets a pen for each
 * letter. Widths are measured in shares of the text's size, so each smaller size has more room and
 * needs its lines broken afresh. The lines are views into the caller's text, kept in one static
 * vector, so layouts must not run on two threads at once.
 */
#include "platform/ui/text_layout.hpp"

#include <algorithm>

#include "platform/core/utf8.hpp"
#include "platform/ui/font.hpp"

namespace pellumar {
namespace {

constexpr float kLineHeight = 1.12f;
constexpr float kShrinkStep = 0.95f;

struct Line {
  std::string_view text;
  float width;  // in shares of the text's size
};

// Calls `visit(code, advance)` for each character.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const char32_t code = TakeCharacter(text);
    // `TakeCharacter` shortens the view it is given, so the next character is read from a copy.
    std::string_view rest = text;
    visit(code, font::Advance(code, rest.empty() ? 0 : TakeCharacter(rest)));
  }
}

Line Measured(std::string_view text) {
  // Spaces at the end would push aligned lines off their place. With nothing but spaces, `npos +
  // 1` wraps to 0 and the line is empty.
  Line line{text.substr(0, text.find_last_not_of(' ') + 1), 0};
  ForEachCharacter(line.text, [&](char32_t, float advance) { line.width += advance; });
  return line;
}

// Lines break at line feeds, and between words where they would grow too wide.
void BreakLines(std::string_view text, float widest, std::vector<Line>& lines) {
  lines.clear();
  std::size_t start = 0, fitsUpTo = 0;
  // Running one past the last character pushes the last line too, even for an empty text.
  // `BlockSize` relies on there being at least one line.
  for (std::size_t end = 0; end <= text.size(); ++end) {
    const bool endsLine = end == text.size() || text[end] == '\n';
    if (!endsLine && text[end] != ' ') continue;
    // In "aa bb cc" with room for "aa bb", the end of "cc" is too far, so the line is cut at the
    // second space. A single word that is too wide has no earlier space and stays whole.
    if (fitsUpTo > start && Measured(text.substr(start, end - start)).width > widest) {
      lines.push_back(Measured(text.substr(start, fitsUpTo - start)));
      start = fitsUpTo + 1;
    }
    fitsUpTo = end;
    if (endsLine) {
      lines.push_back(Measured(text.substr(start, end - start)));
      start = end + 1;
    }
  }
}

Vec2 BlockSize(const std::vector<Line>& lines) {
  Vec2 size{0, 1 + kLineHeight * (lines.size() - 1)};
  for (const Line& line : lines) size.x = std::max(size.x, line.width);
  return size;
}

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize, TextLayout& layout) {
  static std::vector<Line> lines;
  Vec2 block;
  // From 44 down to 34 the sizes tried are 41.8, 39.7, 37.7, 35.8, 34.05 and then exactly 34.
  for (layout.size = style.size;; layout.size = std::max(style.smallestSize, layout.size * kShrinkStep)) {
    BreakLines(text, style.wrap ? boxSize.x / layout.size : 1e9f, lines);
    block = BlockSize(lines) * layout.size;
    layout.clipped = block.x > boxSize.x + 0.5f || block.y > boxSize.y + 0.5f;
    if (!layout.clipped || layout.size <= style.smallestSize) break;
  }

  const Vec2 corner = (boxSize - block) * style.align;
  layout.bounds = {corner, corner + block};
  layout.letters.clear();
  // Capitals sit in the middle of their line.
  float baseline = layout.bounds.max.y - layout.size * (1 + font::CapitalHeight()) / 2;
  for (const Line& line : lines) {
    float pen = (boxSize.x - line.width * layout.size) * style.align.x;
    ForEachCharacter(line.text, [&](char32_t code, float advance) {
      if (code != ' ') layout.letters.push_back({code, {pen, baseline}});
      pen += advance * layout.size;
    });
    baseline -= kLineHeight * layout.size;
  }
}

bool FontCovers(std::string_view text) {
  bool covered = true;
  ForEachCharacter(text, [&](char32_t code, float) { covered &= code == '\n' || font::Has(code); });
  return covered;
}

}  // namespace pellumar
