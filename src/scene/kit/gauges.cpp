#include "scene/kit/gauges.hpp"

namespace pellumar {
namespace {

Image& AddArc(Object& dial, const Skin& ring, Colour colour, float fill) {
  Image& arc = AddPicture(dial, ring, kWhole, colour);
  arc.fillFrom = FillFrom::Clockwise;
  arc.startAngle = 225;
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
  const Spot inside = Across(anchor::kCentre, 0, 64 * frame.sliceScale, 13 * frame.sliceScale);
  const FilledBar bar{object, AddPicture(object, skin::kBarFill, inside, trail),
                      AddPicture(object, skin::kBarFill, inside, fill)};
  AddPicture(object, skin::kBarGloss);
  return bar;
}

TimingDial AddDial(Object& parent, const Spot& spot) {
  Object& dial = AddPicture(parent, skin::kDialBase, spot).Owner();
  return {dial,
          AddMark(dial, palette::kYellow),
          AddMark(dial, palette::kGreen),
          AddArc(dial, skin::kDialRing, kWhite, 0.75f),
          AddArc(dial, skin::kDialRing, palette::kRed, 0.745f),
          AddPicture(dial, skin::kLamp, Between(Vec2(1 / 3.f), Vec2(2 / 3.f)), palette::kRed),
          AddPicture(dial, skin::kDialFrame, kWhole, palette::kCyan)};
}

}  // namespace pellumar
