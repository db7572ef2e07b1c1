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

// Gives a door the size of the canvas once that is known, and removes itself.
class GateImageScaler : public Component {
  void Update() override;
};

}  // namespace pellumar
