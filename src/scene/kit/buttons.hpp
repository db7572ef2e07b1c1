// Everything that can be pressed. `name` is the operation that the button calls. Buttons make no sound of
// their own: the operation does.
#pragma once

#include <functional>
#include <string>

#include "scene/kit/basics.hpp"

namespace pellumar {

using PressAction = std::function<void()>;

struct ButtonLook {
  Skin face;
  Colour outline;  // of its lettering
};

namespace look {
inline constexpr ButtonLook kPrimary{skin::kPrimaryButton, Rgb(0x5a2200)};  // the one main action of a screen
inline constexpr ButtonLook kSecondary{skin::kSecondaryButton, Rgb(0x071444)};
inline constexpr ButtonLook kDanger{skin::kDangerButton, Rgb(0x480414)};
}  // namespace look

struct LabelledButton {
  Object& object;
  Button& button;
  Label& label;
};

LabelledButton AddButton(Object& parent, std::string name, const Wording& text, const ButtonLook& look,
                         const Spot& spot, PressAction action, const Skin& icon = icon::kNone);

Button& AddIconButton(Object& parent, std::string name, const Skin& icon, const Spot& spot,
                      PressAction action, const ButtonLook& look = look::kSecondary);

// Covers its parent unless it is given a spot.
Button& AddInvisibleButton(Object& parent, std::string name, PressAction action, const Spot& spot = kWhole);

struct PictureButton {
  Object& object;
  Button& button;
  Image& image;  // on the same object
};

// A mini-game's round button, such as `skin::kRedPush`. It acts on touch-down.
PictureButton AddPushButton(Object& parent, std::string name, const Skin& skin, const Spot& spot,
                            PressAction action);

struct FramedPortrait {
  Object& object;
  Image& back;
  Image& picture;
  Image& frame;
};

// Portraits face right: `Flip` the object for the enemy's side.
FramedPortrait AddPortrait(Object& parent, const Sprite* sprite, const Spot& spot,
                           Colour frame = palette::kCyan);

struct PortraitButton : FramedPortrait {
  Button& button;
  Object& selected;  // an amber glow, hidden at first
  Object& locked;    // a shade and a padlock, hidden at first; it lets touches through
};

PortraitButton AddPortraitButton(Object& parent, std::string name, const Sprite* sprite, const Spot& spot,
                                 PressAction action);

// A shade and a padlock over a tile or a button. It lets touches through.
Object& AddLockCover(Object& parent);

}  // namespace pellumar
