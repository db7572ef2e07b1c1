/*
 * Builds pressable widgets from the plain ones. Buttons with a face share `AddFace`, which puts
 * the image and the `Button` on one object, and the two portrait builders share
 * `FillWithPortrait`. Icons, labels and covers are children of that object, so they move and hide
 * with it. Returned structs hold references into the scene, not copies, and stay valid for as long
 * as those objects do.
 */
#include "scene/kit/buttons.hpp"

#include <utility>

namespace pellumar {
namespace {

constexpr Vec2 kIconSize{76, 76};
// A button's face stands above its lip and shadow.
constexpr float kFaceRise = 6;

Button& AddFace(Object& parent, std::string name, const Skin& face, const Spot& spot, PressAction action) {
  Object& object = AddGroup(parent, std::move(name), spot);
  object.Add<Image>(face.Load()).slice = face.slice;
  return object.Add<Button>(std::move(action));
}

// The order inside the braces matters. A braced list is evaluated from left to right, so the tile
// is added first, the portrait over it and the frame on top.
FramedPortrait FillWithPortrait(Object& object, const Sprite* sprite, Colour frame) {
  return {object, AddPicture(object, skin::kTile), AddPicture(object, sprite, Inset(8)),
          AddPicture(object, skin::kFrame, kWhole, frame)};
}

}  // namespace

LabelledButton AddButton(Object& parent, std::string name, const Wording& text, const ButtonLook& look,
                         const Spot& spot, PressAction action, const Skin& icon) {
  Button& button = AddFace(parent, std::move(name), look.face, spot, std::move(action));
  Object& object = button.Owner();
  float left = 28;
  // An icon without a name counts as none, and the label then starts at 28. With an icon it starts
  // at 28 + 76 + 6 = 110, clear of the picture.
  if (!icon.name.empty()) {
    AddPicture(object, icon, At(anchor::kLeft, {left, kFaceRise}, kIconSize));
    left += kIconSize.x + 6;
  }
  // The vertical margins are 22 and 10, which puts the text (22 - 10) / 2 = 6 off the middle,
  // level with the icon on the raised face.
  Label& label = AddLabel(object, text, type::kButton, Inset(left, 10 + 2 * kFaceRise, 28, 10));
  label.outlineColour = look.outline;
  return {object, button, label};
}

Button& AddIconButton(Object& parent, std::string name, const Skin& icon, const Spot& spot,
                      PressAction action, const ButtonLook& look) {
  Button& button = AddFace(parent, std::move(name), look.face, spot, std::move(action));
  AddPicture(button.Owner(), icon, Centred(kIconSize, {0, kFaceRise}));
  return button;
}

Button& AddInvisibleButton(Object& parent, std::string name, PressAction action, const Spot& spot) {
  Button& button = AddGroup(parent, std::move(name), spot).Add<Button>(std::move(action));
  // It has no face of its own to sink or to dull.
  button.sinksWhenHeld = false;
  button.dullWhenLocked = false;
  return button;
}

PictureButton AddPushButton(Object& parent, std::string name, const Skin& skin, const Spot& spot,
                            PressAction action) {
  Button& button = AddFace(parent, std::move(name), skin, spot, std::move(action));
  button.actsOn = Button::ActsOn::TouchDown;
  // `AddFace` has put the image on this same object, so the lookup finds it.
  return {button.Owner(), button, button.Owner().Get<Image>()};
}

FramedPortrait AddPortrait(Object& parent, const Sprite* sprite, const Spot& spot, Colour frame) {
  return FillWithPortrait(AddGroup(parent, "Portrait", spot), sprite, frame);
}

PortraitButton AddPortraitButton(Object& parent, std::string name, const Sprite* sprite, const Spot& spot,
                                 PressAction action) {
  Object& object = AddGroup(parent, std::move(name), spot);
  // Also evaluated from left to right: the glow lies over the framed portrait and the lock cover
  // over both. The glow reaches 24 beyond the tile on each side.
  return {FillWithPortrait(object, sprite, palette::kCyan), object.Add<Button>(std::move(action)),
          Hidden(AddPicture(object, skin::kFrameGlow, Inset(-24), palette::kAmber)),
          Hidden(AddLockCover(object))};
}

Object& AddLockCover(Object& parent) {
  // The padlock is a child of the shade, so showing or hiding the returned object handles both.
  Object& cover = AddPicture(parent, skin::kPlate, Inset(2), Faded(palette::kInk, 0.7f)).Owner();
  AddPicture(cover, icon::kLock, Centred(kIconSize), palette::kIce);
  return cover;
}

}  // namespace pellumar
