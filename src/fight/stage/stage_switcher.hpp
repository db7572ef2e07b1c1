// Shows the stage of a fight under its sky, and swaps in the dark stage and the level-up backdrop.
// The spawner is the scene's one switcher, and the older roster drives it too.
#pragma once

#include <array>

#include "platform/scene/object.hpp"

namespace pellumar {

class CameraManagersScript;
class CamShakeScript;
class Skybox;

// Stages A to D.
enum class Stage { City, Desert, Metal, Ruins };

class StageSwitcher : public Component {
 public:
  struct Scenery {
    Object* object = nullptr;
    Skybox* skybox = nullptr;
    CamShakeScript* shake = nullptr;
  };

  std::array<Scenery, 4> _stageMoldkin;  // in the order of `Stage`
  Scenery _stage_dark;
  Skybox* _skybox_black = nullptr;
  CameraManagersScript* _camManager = nullptr;

  // Shows a stage and records it, with its sky, as the fight's own.
  void ChooseStage(Stage stage);
  // Records the city without showing it.
  void TestStage() { _stage_CurrentlyUsed = &_stageMoldkin.front(); }

  // Behind a special attack, and behind the level-up chance. Both leave the record as it is.
  void ActivateDarkStage();
  void DeactivateStage();

  void ReactivateStage();
  void ReactivateSkybox();
  void MakeStageShakeActive();
  // For the menus, which stand elsewhere.
  void HideStages() { ShowOnly(nullptr); }

 private:
  void ShowOnly(const Scenery* scenery);

  const Scenery* _stage_CurrentlyUsed = nullptr;
  Skybox* _skybox_Current = nullptr;
};

}  // namespace pellumar
