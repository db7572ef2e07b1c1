/*
 * Builds the backings that carry text or other widgets. The signboards with a ribbon, plate or
 * band go through `Inscribe`, which lays a label inside the picture. Dialogs are put together in
 * layers: a hidden sheet with its back key and dimmer, a panel on that, and a ribbon on the panel.
 * Showing or hiding the sheet therefore handles the whole dialog.
 */
#include "scene/kit/panels.hpp"

#include <algorithm>
#include <utility>

namespace pellumar {
namespace {

// `margin` keeps the text off the backing's shaped ends, so it differs with the skin.
Signboard Inscribe(const Image& backing, const Wording& text, const Lettering& lettering, float margin) {
  Object& object = backing.Owner();
  return {object, AddLabel(object, text, lettering, Inset(margin, 4, margin, 4))};
}

}  // namespace

Object& AddPanel(Object& parent, const Spot& spot, const Skin& glass) {
  return AddPicture(parent, glass, spot).Owner();
}

Signboard AddRibbon(Object& parent, const Wording& text, const Spot& spot) {
  return Inscribe(AddPicture(parent, skin::kRibbon, spot), text, type::kHeading, 90);
}

Signboard AddNamePlate(Object& parent, const Wording& text, const Spot& spot, Colour colour) {
  return Inscribe(AddPicture(parent, skin::kNamePlate, spot, colour), text, type::kName, 32);
}

Signboard AddNotice(Object& parent, const Wording& text, const Spot& spot, const Lettering& lettering) {
  return Inscribe(AddPicture(parent, skin::kBand, spot), text, lettering, 60);
}

Signboard AddCounter(Object& parent, const Skin& icon, const Spot& spot) {
  Object& chip = AddPicture(parent, skin::kChip, spot).Owner();
  AddPicture(chip, icon, At(anchor::kLeft, {-6, 2}, {104, 104}));
  // Starts at "0" until the screen writes the real amount through the returned label.
  return {chip, AddLabel(chip, "0", type::kNumber.Sized(50), Inset(88, 4, 30, 4))};
}

Object& AddModalSheet(Object& parent, std::string name, std::function<void()> onBack) {
  Object& sheet = AddHiddenGroup(parent, std::move(name));
  // Sits on the sheet itself, so it is active only while the sheet is shown. An empty `onBack` is
  // passed on as it is.
  sheet.Add<BackKeyCatcher>(std::move(onBack));
  // Added first, so whatever the caller puts on the sheet lies above it and gets touches before it
  // does.
  AddSolid(sheet, palette::kDimmer).catchesTouches = true;
  return sheet;
}

ModalDialog AddDialog(Object& parent, std::string name, const Wording& title, Vec2 size,
                      std::function<void()> onBack) {
  Object& sheet = AddModalSheet(parent, std::move(name), std::move(onBack));
  Object& panel = AddPanel(sheet, Centred(size, {0, 16}));
  // The ribbon leaves 60 of the panel free on each side, up to a limit: a panel 900 wide gets 780,
  // one 1200 wide gets 960. `size.x` has to be well over 120.
  const Vec2 ribbon{std::min(size.x - 120, 960.f), 112};
  return {sheet, panel, AddRibbon(panel, title, Around(anchor::kTop, {0, -10}, ribbon)).label};
}

Image& AddGateDoor(Object& parent, Vec2 side) {
  const Skin& door = side == anchor::kLeft ? skin::kLeftGate : skin::kRightGate;
  // Shifts the door by half its width from the centre. The left one moves by -0.5 × 1288 = -644
  // and so spans -1288 to 0, with its inner edge on the seam. A `side` other than `kLeft` gets the
  // right door's skin.
  return AddPicture(parent, door, Centred(kGateDoorSize, (side - anchor::kCentre) * kGateDoorSize));
}

}  // namespace pellumar
