// The widgets that several mini-games share. Each has one place on the screen, so that a tutorial's copy
// lies exactly over the real thing.
#pragma once

#include <functional>

#include "fight/audio/click_rotation.hpp"
#include "minigames/shared/colour_input.hpp"
#include "minigames/shared/countdown.hpp"
#include "minigames/shared/flourishes.hpp"
#include "minigames/shared/mini_game.hpp"
#include "minigames/shared/timing_bar.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {

// Covers the screen even while the layer is lifted or shaken.
inline const Spot kBeyondTheEdges = Inset(-40);
inline const Spot kDialSpot = At(anchor::kBottomLeft, {40, 60}, {500, 500});
inline const Spot kStopSpot = At(anchor::kBottomRight, {-70, 80}, {350, 350});
// Above the red button.
inline const Spot kClockSpot = At(anchor::kBottomLeft, {50, 360}, {300, 88});
// Of the special's power and of the level-up's generator, and the clock that goes with it.
inline const Spot kPowerBarSpot = At(anchor::kBottom, {0, 124}, {1060, 88});
inline const Spot kPowerClockSpot = At(anchor::kBottom, {-370, 222}, {300, 88});

// Moves a spot, to put something beside what lies there.
inline Spot Beside(const Spot& spot, Vec2 offset, Vec2 size) {
  return Around(spot.anchoring.anchorMin, spot.offset + offset, size);
}

Component* AddShake(Object& object);
ClickRotation AddClicks(Object& folder);

// These are hidden at first.
Object& AddTitle(Object& parent, const Caption& text, const Skin& icon, Colour colour);
Object& AddShout(Object& parent, const Wording& text, Colour colour, float y = 0);
// The title, "READY" and "GO". Add them last, to lie on top.
void AddOpening(MiniGame& game, const Caption& title, const Skin& icon, Colour colour);

Countdown AddClock(Object& parent, const Spot& spot);
TimingBar AddTimingBar(Object& parent, const Spot& spot);
// Writes a dial's number into the gap of its track.
Label& AddDialNumber(const TimingBar& bar, const std::string& number);
// Dims the dial that lies on the same spot.
Object& AddDialCover(Object& parent, const Spot& spot);

Button& AddStopButton(Object& parent, PressAction action);
Image& AddStopPicture(Object& parent);

CueSprites LoadCueSprites();
Spot ColourButtonSpot(CueColour colour);
const Skin& ColourButtonSkin(CueColour colour);
ColourButtons AddColourButtons(Object& parent, const std::function<void(CueColour)>& onPress);

// A hand that taps at the middle of the spot.
Object& AddTappingHand(Object& parent, const Spot& target, float tapsPerSecond = 1.5f);
// Marks for both thumbs that say "tap fast".
Object& AddTapMarks(Object& parent);
// The whole screen as a button that acts on touch-down, and shows the marks while it counts.
Button& AddTapArea(Object& parent, std::string name, PressAction action);

}  // namespace pellumar
