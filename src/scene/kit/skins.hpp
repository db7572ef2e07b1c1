// Every sprite of assets/ui/, with its size and the borders that do not stretch. They are drawn by
// art/interface/. The white ones are meant to be tinted.
#pragma once

#include <string_view>

#include "platform/core/math.hpp"
#include "platform/ui/sprite.hpp"

namespace pellumar {

struct Skin {
  std::string_view name;
  Vec4 slice{0};     // left, bottom, right, top
  float height = 0;  // if given, the borders scale with the widget's height, so that the ends keep their lean

  const Sprite* Load() const { return LoadSprite(name); }
};

namespace skin {
// Sliced, for any size.
inline constexpr Skin kPanel{"ui/panel", Vec4(64)};  // its edge lies 8 inside
inline constexpr Skin kHostilePanel{"ui/panel_hostile", Vec4(64)};
inline constexpr Skin kWell{"ui/well", Vec4(28)};    // a dark recess: rows, trays, groups within a panel
inline constexpr Skin kPlate{"ui/plate", Vec4(28)};  // white and flat: masks, highlights, tags
inline constexpr Skin kPrimaryButton{"ui/button_primary", {46, 42, 40, 38}};
inline constexpr Skin kSecondaryButton{"ui/button_secondary", kPrimaryButton.slice};
inline constexpr Skin kDangerButton{"ui/button_danger", kPrimaryButton.slice};
inline constexpr Skin kTile{"ui/tile", Vec4(32)};
inline constexpr Skin kFrame{"ui/tile_frame", Vec4(36)};     // white: over portraits
inline constexpr Skin kFrameGlow{"ui/tile_glow", Vec4(72)};  // white: 24 outside what it marks
inline constexpr Skin kCardFrame{"ui/card_frame", Vec4(60)};

// Leaning strips, for any width.
inline constexpr Skin kRibbon{"ui/ribbon", {92, 0, 92, 0}, 112};
inline constexpr Skin kNamePlate{"ui/name_plate", {36, 0, 36, 0}, 72};  // white
inline constexpr Skin kChip{"ui/chip", {32, 0, 32, 0}, 80};
inline constexpr Skin kBarFrame{"ui/bar_frame", {36, 0, 36, 0}, 64};
inline constexpr Skin kBarFill{
    "ui/bar_fill", {23, 0, 23, 0}, 64};  // white, 13 inside either end of the frame
inline constexpr Skin kBarGloss{"ui/bar_gloss", kBarFrame.slice, 64};
inline constexpr Skin kBand{"ui/band"};  // dark, fading at its ends: behind text over the battle

// Round buttons, 300 x 300. The last two are blank, for a label or an icon.
inline constexpr Skin kRedPush{"ui/push_red"}, kGreenPush{"ui/push_green"}, kYellowPush{"ui/push_yellow"};
inline constexpr Skin kPowerPush{"ui/push_power"};
inline constexpr Skin kStopPush{"ui/push_stop"}, kBluePush{"ui/push_blue"};

// Cues, 192 x 192.
inline constexpr Skin kRedCue{"ui/cue_red"}, kGreenCue{"ui/cue_green"}, kYellowCue{"ui/cue_yellow"};
inline constexpr Skin kHiddenCue{"ui/cue_hidden"};
inline constexpr Skin kCueRing{"ui/cue_ring"};  // 256 x 256, white: marks a cue or a round button

// The timing dial, 480 x 480 and all white but the base, and its lamp, 160 x 160 and white.
inline constexpr Skin kDialBase{"ui/dial_base"}, kDialFrame{"ui/dial_frame"};
inline constexpr Skin kDialRing{"ui/dial_ring"}, kDialWindow{"ui/dial_window"};
inline constexpr Skin kDialNeedle{"ui/dial_needle"};  // 48 x 480: it points up, and turns about its middle
inline constexpr Skin kLamp{"ui/lamp"};

inline constexpr Skin kFlame{"ui/flame"};       // 208 x 256
inline constexpr Skin kTapHand{"ui/tap_hand"};  // 168 x 208, the fingertip at (-24, 96) from the centre
inline constexpr Skin kArrow{"ui/arrow"};       // 128 x 144, pointing down
inline constexpr Skin kRedPraise{"ui/praise_red"}, kYellowPraise{"ui/praise_yellow"};  // 912 x 240
inline constexpr Skin kVersus{"ui/versus"};                                            // 352 x 320
inline constexpr Skin kLogo{"ui/logo"};                                                // 1024 x 448
inline constexpr Skin kSplash{"ui/splash"};                                    // stretches over the screen
inline constexpr Skin kLeftGate{"ui/gate_left"}, kRightGate{"ui/gate_right"};  // see `AddGateDoor`

// White light and shade, for any size.
inline constexpr Skin kGlow{"ui/glow"}, kFlare{"ui/flare"}, kRays{"ui/rays"};
inline constexpr Skin kFade{"ui/fade"};  // solid at the top, clear at the bottom
inline constexpr Skin kVignette{"ui/vignette"}, kSpeedLines{"ui/speed_lines"};
}  // namespace skin

// 96 x 96, and white but for the shard and the joker.
namespace icon {
inline constexpr Skin kNone{};
inline constexpr Skin kShard{"ui/icon_shard"}, kJoker{"ui/icon_joker"};
inline constexpr Skin kLock{"ui/icon_lock"}, kTick{"ui/icon_tick"}, kStar{"ui/icon_star"};
inline constexpr Skin kPause{"ui/icon_pause"}, kPlay{"ui/icon_play"}, kRetry{"ui/icon_retry"};
inline constexpr Skin kBack{"ui/icon_back"}, kNext{"ui/icon_next"}, kClose{"ui/icon_close"};
inline constexpr Skin kHome{"ui/icon_home"}, kGlobe{"ui/icon_globe"}, kSparkle{"ui/icon_sparkle"};
inline constexpr Skin kVideo{"ui/icon_video"}, kCloud{"ui/icon_cloud"}, kClock{"ui/icon_clock"};
inline constexpr Skin kSwords{"ui/icon_swords"}, kShield{"ui/icon_shield"}, kUpgrade{"ui/icon_upgrade"};
inline constexpr Skin kCollection{"ui/icon_collection"}, kBook{"ui/icon_book"};
}  // namespace icon

}  // namespace pellumar
