// Two doors that close over the screen while the game changes between the menus and the stage.
#pragma once

#include <array>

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
  BackKeyCatcher* backKeyHold = nullptr;     // on the cover, taking the back key while the doors shut
  Component* _selectionPageShake = nullptr;  // may be unset
  SoundSource* GateSound = nullptr;
  SoundSource* GateSound_open = nullptr;

  // Also ends a pause. Touches are blocked at once, since a second finger is quicker than the doors, and so
  // is the back key until the doors meet: it would open the menu's quit panel, to go with the menu
  // unanswered, or pause a battle that has not begun over the menu. Over the shut gate it pauses.
  void CloseGate();
  void OpenGate() { Run(OpenGateCoroutines()); }
  void HidingGate();
  void BlockTouches(bool blocking);
  void HoldBackKey(bool holding) { backKeyHold->SetEnabled(holding); }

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

// Fits the doors under it to the canvas once its size is known, and again whenever that changes, as when a
// folding phone is opened or shut while the game runs.
class GateImageScaler : public Component {
 public:
  Vec2 doorSize{0};  // of one door, at a scale of 1

 private:
  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }
  void Fit();

  Vec2 fitted_{0};
};

}  // namespace pellumar
