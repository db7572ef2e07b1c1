/*
 * Makes the plain widgets on which the rest of the kit is built. A widget starts as a child object
 * placed by its `Spot`, and then gets its image or label. Pictures also work out how large their
 * sliced borders should be from the height they will have on the authored canvas, so the parents
 * must be placed before their children are added.
 */
#include "scene/kit/basics.hpp"

#include <algorithm>
#include <utility>

namespace pellumar {
namespace {

Object& Placed(Object& object, const Spot& spot) {
  object.Add<UiRect>(spot.anchoring);
  object.local.position = Vec3(spot.offset, 0);
  return object;
}

// On a 16:9 canvas, which the object need not lie on yet.
float AuthoredHeight(const Object* object) {
  // Past the topmost object the canvas height is assumed. A rectangle whose anchors meet, with a
  // `size.y` of 150, is 150 high whatever its parent. One stretched from 0 to 1 inside it, with a
  // `size.y` of -8, gives -8 + 1 × 150 = 142. Objects without a rectangle pass their parent's
  // height on.
  if (!object) return 1080;
  const float parent = AuthoredHeight(object->Parent());
  const UiRect* rect = object->Find<UiRect>();
  return rect ? rect->size.y + (rect->anchorMax.y - rect->anchorMin.y) * parent : parent;
}

}  // namespace

Object& AddGroup(Object& parent, std::string name, const Spot& spot) {
  return Placed(parent.AddChild(std::move(name)), spot);
}

Object& AddHiddenGroup(Object& parent, std::string name, const Spot& spot) {
  return Placed(parent.AddHiddenChild(std::move(name)), spot);
}

Image& AddPicture(Object& parent, const Skin& skin, const Spot& spot, Colour colour) {
  Image& image = AddGroup(parent, std::string(skin.name), spot).Add<Image>(skin.Load());
  image.colour = colour;
  image.slice = skin.slice;
  // Borders grow with the picture: a skin 100 high in a spot 150 high gets 1.5. A skin with no
  // height keeps the default scale, which also avoids dividing by zero.
  if (skin.height > 0) image.sliceScale = AuthoredHeight(&image.Owner()) / skin.height;
  return image;
}

Image& AddPicture(Object& parent, const Sprite* sprite, const Spot& spot) {
  Image& image = AddGroup(parent, "Picture", spot).Add<Image>(sprite);
  image.keepAspect = true;
  return image;
}

Image& AddLight(Object& parent, const Skin& skin, const Spot& spot, Colour colour) {
  Image& image = AddPicture(parent, skin, spot, colour);
  image.additive = true;
  return image;
}

Image& AddSolid(Object& parent, Colour colour, const Spot& spot) {
  Image& image = AddGroup(parent, "Solid", spot).Add<Image>();
  image.colour = colour;
  return image;
}

Label& AddLabel(Object& parent, const Wording& text, const Lettering& lettering, const Spot& spot) {
  Label& label = text.AddTo(AddGroup(parent, "Label", spot));
  // The second size is the limit for shrinking. The `min` keeps it from exceeding the lettering's
  // own size when that is already below `kSmallestText`.
  label.style = {lettering.size, std::min(lettering.size, kSmallestText), lettering.align, lettering.wrap};
  label.colour = lettering.colour;
  label.outline = lettering.outline;
  label.slant = lettering.slant;
  label.sheen = lettering.size >= type::kHeading.size ? 1 : 0;
  return label;
}

Label& AddCallout(Object& parent, const Wording& text, const Spot& spot, Colour colour) {
  Label& label = AddLabel(parent, text, type::kCallout.Tinted(colour), spot);
  Tilt(label.Owner(), 4);
  return label;
}

SoundSource& AddSound(Object& parent, std::string_view clip, float volume) {
  SoundSource& source = parent.AddChild(std::string(clip)).Add<SoundSource>(LoadSound(clip));
  source.volume = volume;
  return source;
}

// Replaces the rotation, so repeated calls do not add up.
void Tilt(Object& object, float degrees) { object.local.rotation = Turn(degrees, {0, 0, 1}); }

// Negates the present scale: a second call undoes the first, and a size set earlier is kept.
void Flip(Object& object) { object.local.scale.x = -object.local.scale.x; }

}  // namespace pellumar
