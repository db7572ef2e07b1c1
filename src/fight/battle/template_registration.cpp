/*
 * Connects freshly made camera rigs and the beat-em folder to the components on the GameCore
 * object. Each sequence waits a few tenths of a second before it reads its static field, which
 * gives the maker time to write it. Until a sequence has run, the managers' pointers stay null.
 */
#include "fight/battle/template_registration.hpp"

#include "fight/battle/mini_game_bases.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/cameras/camera_motion.hpp"
#include "fight/fighters/director.hpp"

namespace pellumar {

Sequence Register_ActionCam::RegisterToCameraManager() {
  co_await Seconds{0.3f};
  CameraManagersScript& manager = _actionCam_GameCORE_GameObject->Get<CameraManagersScript>();
  co_await EndOfFrame{};
  manager.ActionCam = _actionCam;
  co_await EndOfFrame{};
  for (int index = 0; index < kActionCameraCount; ++index) {
    manager.camShake[index] = &_actionCam[index]->Get<CamShakeScript>();
  }
  co_await EndOfFrame{};
  Remove();
}

Sequence Register_BeatEm::RegisterBeatEmFolder() {
  co_await Seconds{0.4f};
  const Object& core = *_register_BeatEm_GameCore_GameObject;
  co_await EndOfFrame{};
  _thisBeatEmScript->actionAnimation = &core.Get<ActionAnimationManager>();
  _thisBeatEmScript->gamecore = &core.Get<GAMECORESCRIPT>();
  // Published after the script's own two pointers, so the folder cannot be opened through the
  // controller before they are set.
  _thisBeatEmScript->gamecore->_beatEmFolder = BeatEmFolder;
  co_await EndOfFrame{};
  Remove();
}

Sequence Register_cameraArmature::RegisterToCameraManager() {
  co_await Seconds{0.3f};
  CameraManagersScript& manager = _cameraArmature_GameCORE_GameObject->Get<CameraManagersScript>();
  co_await EndOfFrame{};
  // Copies only the rig's camera and particle pointers and leaves the rest of the manager alone.
  // The animator is not part of `StageCameraRig`, so it is handed over separately.
  static_cast<StageCameraRig&>(manager) = *this;
  co_await EndOfFrame{};
  // Until this is set, `ToggleCam` does nothing, so no animation event can turn the rotation
  // before its cameras are known.
  _cameraAnimationScript->_cameraManagerScript = &manager;
  manager._stageCamAnimator = _stageCamAnimator;
  co_await EndOfFrame{};
  Remove();
}

}  // namespace pellumar
