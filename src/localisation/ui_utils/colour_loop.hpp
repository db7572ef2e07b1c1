// Blinking a label or an image between two colours, for as long as the component is enabled.
#pragma once

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace pellumar {

class Graphic;
class Label;

class ColourLoop : public Component {
 public:
  Colour textFirstColor = kWhite;  // also what stays when the blinking stops
  Colour textSecondColor = kWhite;
  float changeTimeRate = 0.5f;

 private:
  virtual Graphic* Target() const = 0;

  void OnEnable() override { colorToB = true; }
  void OnDisable() override { Paint(textFirstColor); }
  void Update() override;
  Sequence StartColorChange();
  void Paint(Colour colour);

  bool colorToB = false;  // a cycle is to start in the next update
};

class TextColorLoop : public ColourLoop {
 public:
  Label* theText = nullptr;

 private:
  Graphic* Target() const override;
};

// Blinks the image on its own object, if there is one.
class ImageColorLoop : public ColourLoop {
 private:
  Graphic* Target() const override;
};

}  // namespace pellumar
