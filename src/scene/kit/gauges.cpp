/*
 * Builds bars and dials out of stacked pictures whose fill amounts the caller sets later. The
 * order of adding is the order of drawing, which is how one layer covers or edges another. A
 * dial's arcs share one starting angle, so equal fills end at the same place, and its needle reads
 * the red fill each frame instead of being set by the caller.
 */
#include "scene/kit/gauges.hpp"

namespace pellumar {
namespace {

// This is the bottom left. A fill of 0.75 spans 270 degrees and so ends at 495 - 360 = 135, the
// bottom right.
constexpr float kEmptyEnd = 225;  // degrees clockwise from the top

class DialNeedle : public Component {
 public:
  explicit DialNeedle(const Image& fill) : fill_(fill) {}

 private:
  // Sets the angle at once, so that a dial shown again does not appear with an old one.
  void OnEnable() override { Update(); }
  // `Tilt` turns anticlockwise, hence the minus signs. A fill of 0.375, half the track, gives -225
  // - 135 = -360, straight up.
  void Update() override { Tilt(Owner(), -kEmptyEnd - 360 * fill_.Fill()); }

  const Image& fill_;
};

Image& AddArc(Object& dial, const Skin& ring, Colour colour, float fill) {
  Image& arc = AddPicture(dial, ring, kWhole, colour);
  arc.fillFrom = FillFrom::Clockwise;
  arc.startAngle = kEmptyEnd;
  arc.SetFill(fill);
  return arc;
}

DialMark AddMark(Object& dial, Colour colour) {
  return {AddArc(dial, skin::kDialRing, Faded(colour, 0.45f), 0), AddArc(dial, skin::kDialWindow, colour, 0)};
}

}  // namespace

FilledBar AddBar(Object& parent, const Spot& spot, Colour fill, Colour trail) {
  const Image& frame = AddPicture(parent, skin::kBarFrame, spot);
  Object& object = frame.Owner();
  // The margins are in the skin's own units and scale with the frame's borders: at a `sliceScale`
  // of 0.5 they come to 32 and 6.5.
  const Spot inside = Across(anchor::kCentre, 0, 64 * frame.sliceScale, 13 * frame.sliceScale);
  const FilledBar bar{object, AddPicture(object, skin::kBarFill, inside, trail),
                      AddPicture(object, skin::kBarFill, inside, fill)};
  AddPicture(object, skin::kBarGloss);
  return bar;
}

TimingDial AddDial(Object& parent, const Spot& spot) {
  Object& dial = AddPicture(parent, skin::kDialBase, spot).Owner();
  const DialMark yellow = AddMark(dial, palette::kYellow);
  const DialMark green = AddMark(dial, palette::kGreen);
  // Lies under the red fill but runs 0.005 further, so 1.8 degrees of white show at the fill's
  // end.
  Image& pointer = AddArc(dial, skin::kDialRing, kWhite, 0.75f);
  Image& fill = AddArc(dial, skin::kDialRing, palette::kRed, 0.745f);
  Image& frame = AddPicture(dial, skin::kDialFrame, kWhole, palette::kCyan);
  AddPicture(dial, skin::kDialNeedle, Between({0.45f, 0}, {0.55f, 1})).Owner().Add<DialNeedle>(fill);
  Image& light = AddPicture(dial, skin::kLamp, Between(Vec2(0.39f), Vec2(0.61f)), palette::kRed);
  return {dial, yellow, green, pointer, fill, light, frame};
}

}  // namespace pellumar
