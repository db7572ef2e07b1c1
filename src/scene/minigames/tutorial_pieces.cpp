/*
 * Builds the parts that the tutorials share: the dimmed overlay with its skip controls, hint
 * panels, arrows and a demonstration of the timing bar. `DressOverlay` comes first and links the
 * tutorial and its game to each other. The other pieces go onto the same overlay afterwards, so
 * that they lie above its dimmer and tap area. Panels, arrows and the dial's group start hidden.
 */
#include "scene/minigames/tutorial_pieces.hpp"

namespace pellumar {
namespace {

constexpr Caption kHowToPlay{"HOW TO PLAY",  "CARA BERMAIN", "CARA BERMAIN",
                             "PAANO LARUIN", "COMO JOGAR",   "SO GEHT'S"};

}  // namespace

void DressOverlay(Tutorial& tutorial, MiniGame& game) {
  Object& overlay = tutorial.Owner();
  game.tutorialFolder = &overlay;
  tutorial.miniGame = &game;
  tutorial._buttonClick = &AddSound(game.Owner(), "effects/click");
  AddSolid(overlay, Faded(palette::kDimmer, 0.55f), kBeyondTheEdges);
  // It covers everything, so it comes after the dimmer but before the skip button, which must lie
  // on top to get its own taps.
  AddInvisibleButton(
      overlay, "SkipCounter", [&tutorial] { tutorial.SkipCounter(); }, kBeyondTheEdges);
  AddRibbon(overlay, kHowToPlay, At(anchor::kTopLeft, {30, -46}, {620, 112}));
  AddButton(
      overlay, "SkipTutorialButton", TextKey::UIS0003, look::kSecondary,
      At(anchor::kTopRight, {-40, -40}, kButtonSize), [&tutorial] { tutorial.SkipTutorialButton(); },
      icon::kNext);
}

Object& AddInstruction(Object& overlay, TextFlag hint) {
  Object& panel = Hidden(AddPanel(overlay, At(anchor::kTop, {0, -190}, {1180, 230})));
  panel.Add<Pop>(0.85f);
  AddLabel(panel, Wording::Through<Hint>(hint), type::kHeading.Sized(64), Inset(50, 28, 50, 28));
  return panel;
}

Object& AddArrow(Object& overlay, const Spot& target, float distance) {
  Object& arrow = Hidden(AddPicture(overlay, skin::kArrow, Beside(target, {0, distance}, {112, 126})));
  arrow.Add<Throb>(Vec2(0, 12), 0, 2);
  return arrow;
}

void AddBarDemonstration(BarTutorial& tutorial) {
  Object& overlay = tutorial.Owner();
  tutorial._stopButton = &AddStopPicture(overlay);
  // The hand is a child of the picture and so shows and hides with it. It needs only a middle to
  // tap at, hence the spot of no size, 10 right of the picture's centre and 60 below.
  AddTappingHand(tutorial._stopButton->Owner(), Centred({0, 0}, {10, -60}));

  tutorial.Cue1 = &AddHiddenGroup(overlay, "Dial");
  tutorial.bar = AddTimingBar(*tutorial.Cue1, kDialSpot);
  // From below, through the gap in the track, at the window's end.
  Object& arrow = AddPicture(*tutorial.bar.dial, skin::kArrow, Centred({112, 126}, {-40, -180})).Owner();
  Tilt(arrow, -130);
  arrow.Add<Throb>(Vec2(9, -8), 0, 2);
}

}  // namespace pellumar
