// The interface's colours, type and standard sizes.
#pragma once

#include "platform/ui/text_layout.hpp"

namespace pellumar {

namespace palette {
inline constexpr Colour kInk = Rgb(0x070b1c);
inline constexpr Colour kNavy = Rgb(0x0c1638);
inline constexpr Colour kCyan = Rgb(0x3fe0ff);   // edges, and what is worth noticing
inline constexpr Colour kIce = Rgb(0xd8f0ff);    // running text
inline constexpr Colour kMuted = Rgb(0x9db4dc);  // captions
inline constexpr Colour kAmber = Rgb(0xffc22e);  // the main action, the selection, rewards
inline constexpr Colour kRed = Rgb(0xff4050);
inline constexpr Colour kGreen = Rgb(0x48ee78);
inline constexpr Colour kYellow = Rgb(0xffe63c);
inline constexpr Colour kHero = Rgb(0x38a8ff);
inline constexpr Colour kEnemy = Rgb(0xff4a60);
inline constexpr Colour kHealth = Rgb(0x78f850);
inline constexpr Colour kMana = Rgb(0x38ccff);
inline constexpr Colour kDimmer = Rgb(0x030614, 0.74f);
}  // namespace palette

// The given alpha replaces the colour's own and is not multiplied with it:
// `Faded(palette::kDimmer, 0.3f)` has alpha 0.3, not 0.74 * 0.3.
constexpr Colour Faded(Colour colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

inline constexpr float kSmallestText = 34;
inline constexpr Vec2 kButtonSize{440, 128};
inline constexpr Vec2 kIconButtonSize{128, 128};

// A text style, varied where it is used: `type::kBody.Sized(48).Aligned(anchor::kLeft)`.
struct Lettering {
  // The one field without a default: `Lettering{}` has size 0, so a style has to give it.
  float size;
  Colour colour = kWhite;
  float slant = 0;
  float outline = 0.07f;
  bool wrap = true;
  Vec2 align = anchor::kCentre;

  // These four return a changed copy, so the shared constants stay as they are and calls can be
  // chained. They pass on the fields by position, in declared order. A field added to the struct
  // must be added to all four, or varying a style would lose its value.
  // `type::kName.Tinted(palette::kAmber)` keeps size 42, the lean, the 0.1 outline and the single
  // line.
  constexpr Lettering Sized(float to) const { return {to, colour, slant, outline, wrap, align}; }
  constexpr Lettering Tinted(Colour to) const { return {size, to, slant, outline, wrap, align}; }
  constexpr Lettering Aligned(Vec2 to) const { return {size, colour, slant, outline, wrap, to}; }
  constexpr Lettering OnOneLine() const { return {size, colour, slant, outline, false, align}; }
};

namespace type {
inline constexpr float kLean = 0.2f;
inline constexpr Lettering kCallout{160, palette::kAmber, kLean, 0.1f};  // shouted over the battle
inline constexpr Lettering kTitle{84, kWhite, kLean, 0.09f};
inline constexpr Lettering kHeading{58, kWhite, kLean, 0.09f};
inline constexpr Lettering kButton{54, kWhite, kLean, 0.1f};
inline constexpr Lettering kName{42, kWhite, kLean, 0.1f, false};
inline constexpr Lettering kNumber{56, kWhite, kLean, 0.1f, false};
// Upright, since slant stays 0, with the default 0.07 outline, and wrapped.
inline constexpr Lettering kBody{44, palette::kIce};
inline constexpr Lettering kCaption{36, palette::kMuted};
}  // namespace type

}  // namespace pellumar
