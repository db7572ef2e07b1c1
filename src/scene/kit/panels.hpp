// What other widgets stand on: glass panels, ribbons, plates, dialogs and the gate's doors.
#pragma once

#include <functional>
#include <string>

#include "scene/kit/basics.hpp"

namespace pellumar {

// Dark glass. Keep its contents 40 from the edges.
Object& AddPanel(Object& parent, const Spot& spot, const Skin& glass = skin::kPanel);

// Text on a backing. `object` is the backing, and holds the label.
struct Signboard {
  Object& object;
  Label& label;
};

// The title of a page or a mini-game; about 112 high, and 200 wider than its text.
Signboard AddRibbon(Object& parent, const Wording& text, const Spot& spot);
// A name or a tag; about 72 high.
Signboard AddNamePlate(Object& parent, const Wording& text, const Spot& spot, Colour colour = palette::kHero);
// A line of text that has to be read over the stage; about 90 high.
Signboard AddNotice(Object& parent, const Wording& text, const Spot& spot,
                    const Lettering& lettering = type::kHeading);
// A number beside an icon, such as the shards in the wallet; about 280 by 80.
Signboard AddCounter(Object& parent, const Skin& icon, const Spot& spot);

// A hidden sheet that dims the screen and keeps touches and the back key from what lies beneath. Without
// `onBack` the key does nothing.
Object& AddModalSheet(Object& parent, std::string name, std::function<void()> onBack = {});

struct ModalDialog {
  Object& object;  // the sheet, hidden at first
  Object& panel;   // the title takes its top 70
  Label& title;
};

// A titled panel in the middle of a modal sheet. Up to 800 high, it clears the advert banner on any screen.
ModalDialog AddDialog(Object& parent, std::string name, const Wording& title, Vec2 size,
                      std::function<void()> onBack = {});

// One half of the gate, at its size on a 16:9 screen; `GateImageScaler` fits a pair of them to any other.
// `side` is `anchor::kLeft` or `anchor::kRight`. It is shut where it is put, with its seam on the parent's
// centre, and open `kGateDoorSize.x` further out.
inline constexpr Vec2 kGateDoorSize{1288, 1472};
Image& AddGateDoor(Object& parent, Vec2 side);

}  // namespace pellumar
