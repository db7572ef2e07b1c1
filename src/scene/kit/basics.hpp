// The plain widgets: groups, pictures, labels and sounds.
#pragma once

#include <string>
#include <string_view>

#include "platform/audio/sound.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/widgets.hpp"
#include "scene/kit/skins.hpp"
#include "scene/kit/spot.hpp"
#include "scene/kit/theme.hpp"
#include "scene/kit/wording.hpp"

namespace pellumar {

// An empty rectangle that holds other widgets.
Object& AddGroup(Object& parent, std::string name, const Spot& spot = kWhole);
Object& AddHiddenGroup(Object& parent, std::string name, const Spot& spot = kWhole);

Image& AddPicture(Object& parent, const Skin& skin, const Spot& spot = kWhole, Colour colour = kWhite);
// For portraits and cards: it keeps the sprite's proportions.
Image& AddPicture(Object& parent, const Sprite* sprite, const Spot& spot = kWhole);
// A picture that adds its light to what lies beneath.
Image& AddLight(Object& parent, const Skin& skin, const Spot& spot, Colour colour);
Image& AddSolid(Object& parent, Colour colour, const Spot& spot = kWhole);

// It wraps and shrinks to fit its spot.
Label& AddLabel(Object& parent, const Wording& text, const Lettering& lettering, const Spot& spot = kWhole);
// Big, tilted letters, as for "READY" and "GO!".
Label& AddCallout(Object& parent, const Wording& text, const Spot& spot, Colour colour = palette::kAmber);

// `AddSound(parent, "effects/click")`. It only sounds while `parent` is active.
SoundSource& AddSound(Object& parent, std::string_view clip, float volume = 1);

// Anticlockwise.
void Tilt(Object& object, float degrees);
// Mirrors it left to right, with all below it.
void Flip(Object& object);

// Hides a new widget in passing: `game.readyText = &Hidden(AddCallout(...));`
inline Object& Hidden(Object& object) {
  object.Hide();
  return object;
}
inline Object& Hidden(const Component& widget) { return Hidden(widget.Owner()); }

}  // namespace pellumar
