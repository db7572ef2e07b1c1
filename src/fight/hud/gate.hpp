// Two doors that close over the screen while the game changes between the menus and the stage.
#pragma once

#include <array>

#include "localisation/ui_utils/canvas_follower.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

class Animator;
class SoundSource;

class GateControllerScript : public Component {
 public:
  // Left and right.
  std::array<Image*, 2> _gateImage{};
  std::array<Animator*, 2> _gateAnimation{};
  Image* touchCover = nullptr;               // clear, and over the whole screen, which moving doors are not
  Component* _selectionPageShake = nullptr;  // may be unset
  SoundSource* GateSound = nullptr;
  SoundSource* GateSound_open = nullptr;

  // Also ends a pause. Touches are blocked at once, since a second finger is quicker than the doors.
  void CloseGate();
  void OpenGate() { Run(OpenGateCoroutines()); }
  void HidingGate();
  void BlockTouches(bool blocking);

 private:
  void OnEnable() override { Run(DeactivateRaycast()); }
  void OnDisable() override { HidingGate(); }

  Sequence ClosingGateCoroutines();
  Sequence OpenGateCoroutines();
  Sequence DeactivateRaycast();
  void DrawDoors();
  void PlayDoors(std::string_view state);
};

// The scale at which two doors of `doorSize`, drawn meeting in the middle of a canvas and moved a door's
// width out to open, reach past its every edge when shut and stand clear of it when open. At 1 on 16:9 and
// 4:3; larger on the wide cover screens of folding phones and on the near square ones opened.
float GateScale(Vec2 canvas, Vec2 doorSize);

// Fits the doors under it to the canvas.
class GateImageScaler : public CanvasFollower {
 public:
  Vec2 doorSize{0};  // of one door, at a scale of 1

 private:
  void FitTo(Vec2 canvas) override;
};

}  // namespace pellumar
