// Small motions that give the mini-games' widgets life. None of them touches the rules.
#pragma once

#include "platform/ui/widgets.hpp"

namespace pellumar {

// Snaps its object from another size to its own, whenever it is shown or asked to.
class Pop : public Component {
 public:
  explicit Pop(float startScale) : startScale_(startScale) {}

  void Play();

 private:
  void OnEnable() override { Play(); }
  void Update() override;

  const float startScale_;
  float age_ = 0;
};

// Swings its object about its place and its size, as a pointing arrow or a tapping hand does.
class Throb : public Component {
 public:
  Throb(Vec2 reach, float swell, float perSecond) : reach_(reach), swell_(swell), perSecond_(perSecond) {}

 private:
  void OnCreate() override { rest_ = Owner().local; }
  void Update() override;

  const Vec2 reach_;
  const float swell_;
  const float perSecond_;
  Pose rest_;
};

// Shows a prompt for as long as the button on its object can be pressed.
class PressPrompt : public Component {
 public:
  PressPrompt(const Button& button, Object& prompt) : button_(button), prompt_(prompt) {}

 private:
  void Update() override { prompt_.SetShown(button_.interactable); }

  const Button& button_;
  Object& prompt_;
};

}  // namespace pellumar
