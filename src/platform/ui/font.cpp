/*
 * Reads measures and outlines from a single font face and turns glyphs into distance fields. The
 * face is loaded on first use and then kept, along with a cache of advances that grows with each
 * new pair of characters.
 */
#include "platform/ui/font.hpp"

#include <stb/stb_truetype.h>

#include <cmath>
#include <unordered_map>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/ui/distance_field.hpp"

namespace pellumar::font {
namespace {

constexpr float kGlyphPixels = 88;

struct Face {
  // The font info points into these bytes and does not copy them, so they must stay unchanged for
  // as long as it is used.
  std::string bytes = ReadFontFile();
  stbtt_fontinfo info{};
  float unit = 0;
  std::unordered_map<std::uint64_t, float> advances;  // kerning is slow to look up

  Face() {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 1024 || !stbtt_InitFont(&info, data, 0)) Fatal("the font file is damaged");
    // Font units times this give shares of the text's size, since the em is scaled to 1.
    unit = stbtt_ScaleForMappingEmToPixels(&info, 1);
  }
};

Face& TheFace() {
  static Face face;
  return face;
}

}  // namespace

bool Has(char32_t code) { return stbtt_FindGlyphIndex(&TheFace().info, code) != 0; }

float Advance(char32_t code, char32_t next) {
  Face& face = TheFace();
  const auto [entry, isNew] = face.advances.try_emplace(std::uint64_t{code} << 32 | next);
  if (isNew) {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&face.info, code, &advance, nullptr);
    entry->second = face.unit * (advance + stbtt_GetCodepointKernAdvance(&face.info, code, next));
  }
  return entry->second;
}

float CapitalHeight() {
  int top = 0;
  stbtt_GetCodepointBox(&TheFace().info, 'H', nullptr, nullptr, nullptr, &top);
  return top * TheFace().unit;
}

Glyph MakeGlyph(char32_t code) {
  const stbtt_fontinfo& info = TheFace().info;
  const float scale = TheFace().unit * kGlyphPixels;
  const float reach = kFieldReach * kGlyphPixels;
  const int margin = static_cast<int>(std::ceil(reach));

  IVec2 low, high;  // with Y down
  stbtt_GetCodepointBitmapBox(&info, code, scale, scale, &low.x, &low.y, &high.x, &high.y);
  const IVec2 inked = high - low, size = inked + 2 * margin;
  std::vector<std::uint8_t> coverage(size.x * size.y);
  // The ink starts one margin in from each side, and rows are a full field apart. A character
  // without ink still works: with a margin of 15 its field is 30 by 30 and stays empty.
  stbtt_MakeCodepointBitmap(&info, &coverage[margin * size.x + margin], inked.x, inked.y, size.x, scale,
                            scale, code);

  const Vec2 corner(low.x - margin, -high.y - margin);
  Glyph glyph{{corner / kGlyphPixels, (corner + Vec2(size)) / kGlyphPixels}, {size, {}}};
  for (const float distance : SignedDistances(coverage, size)) {
    // Maps distances from -reach to reach onto 0 to 1. With a reach of 14.96 pixels, the edge
    // gives 0.5, stored as 128, and 7.48 pixels inside gives 0.75, stored as 191.
    const float share = glm::clamp(0.5f + distance / (2 * reach), 0.f, 1.f);
    glyph.field.rgba.insert(glyph.field.rgba.end(), 4, static_cast<std::uint8_t>(share * 255 + 0.5f));
  }
  return glyph;
}

}  // namespace pellumar::font
