// What is drawn on a canvas and what answers the player: images, labels, buttons and the back key.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/object.hpp"
#include "platform/ui/image_mesh.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text_layout.hpp"

namespace pellumar {

// Fills its object's rectangle, while it is enabled.
class Graphic : public Component {
 public:
  Colour colour = kWhite;
  bool catchesTouches = false;  // keeps them from whatever lies beneath
};

class Image : public Graphic, public ImageShape {
 public:
  explicit Image(const Sprite* firstSprite = nullptr) : sprite(firstSprite) {}

  const Sprite* sprite;   // without one, a plain rectangle of its colour
  bool additive = false;  // adds its light to what lies beneath

  float Fill() const { return fill_; }
  void SetFill(float fill) { fill_ = std::clamp(fill, 0.f, 1.f); }

 private:
  float fill_ = 1;
};

// UTF-8 text that wraps and shrinks to fit its rectangle.
class Label : public Graphic {
 public:
  explicit Label(std::string firstText = "") : text(std::move(firstText)) {}

  std::string text;
  TextStyle style;
  Colour outlineColour = Rgb(0x070b1c);
  float outline = 0.07f;  // as a share of the text's size; at most 0.14
  float slant = 0;        // sideways lean for each unit of height
  float sheen = 0;        // up to 1: the letters are paler at the top and deeper at the foot

  const TextLayout& Layout(Vec2 boxSize) const;

 private:
  mutable TextLayout layout_;
  mutable std::string laidOutText_;
  mutable TextStyle laidOutStyle_;
  mutable Vec2 laidOutSize_{-1};
};

// Catches touches over its object's rectangle, also while it is not interactable. The object is named after
// the operation that the button calls.
class Button : public Component {
 public:
  enum class ActsOn { Release, TouchDown };

  explicit Button(std::function<void()> action = {}) : onPress(std::move(action)) {}

  std::function<void()> onPress;
  ActsOn actsOn = ActsOn::Release;
  bool interactable = true;
  // How its object and all below it are drawn.
  bool sinksWhenHeld = true;
  bool dullWhenLocked = true;

  bool IsHeld() const { return fingers_ > 0; }

 private:
  friend class TouchRouter;

  int fingers_ = 0;
};

// A press of the back key goes to the topmost of these, and to no other. One without an action swallows it.
class BackKeyCatcher : public Component {
 public:
  explicit BackKeyCatcher(std::function<void()> action = {}) : onBack(std::move(action)) {}

  std::function<void()> onBack;
};

}  // namespace pellumar
