// Switches between the menu camera, the stage cameras that take turns, and the close action cameras.
#pragma once

#include <array>

#include "platform/scene/object.hpp"

namespace pellumar {

class Animator;
class CamShakeScript;

inline constexpr int kActionCameraCount = 3;

// The objects of the stage-camera armature.
struct StageCameraRig {
  // The rotation.
  Object* _playerStillCam = nullptr;
  Object* _dragCam = nullptr;
  Object* _rotateCam = nullptr;
  Object* _enemyStillCam = nullptr;

  Object* _playerLowCam = nullptr;
  Object* _enemyLowCam = nullptr;
  Object* _playerFarCam = nullptr;
  Object* _enemyFarCam = nullptr;
  Object* _playerImpactCam = nullptr;
  Object* _enemyImpactCam = nullptr;
  Object* _playerCinematicCam = nullptr;
  Object* _enemyCinematicCam = nullptr;

  // Of the level-up backdrop.
  Object* _camera_particles_still = nullptr;
  Object* _camera_particles_line = nullptr;
};

// The rigs' fields are unset until the rigs have been made and have registered.
class CameraManagersScript : public Component, public StageCameraRig {
 public:
  static inline int _numberOfActiveCamera = 0;  // running `CameraRegister`s, which suspend the rotation
  static inline bool _ignoreRotateCam = false;  // the rotation keeps to the views that suit a level-up
  static inline bool delayActionCam = false;    // no action camera can be switched on

  Object* _selectionCam = nullptr;
  Object* _playerAura_Big = nullptr;
  Object* _playerAura_Small = nullptr;

  Animator* _stageCamAnimator = nullptr;
  std::array<Object*, kActionCameraCount> ActionCam{};
  std::array<CamShakeScript*, kActionCameraCount> camShake{};

  int ToggleActionCam = 0;  // the action camera that comes next

  void ActivateStageCamera();
  void ChangeActiveStageCam();
  void GoToLvlUpCam();
  void ChangeToLowCam();
  void SwitchToActionCam();
  void ShakeActionCamShake();
  void BackToFrontMenuCamera();
  void TurnOnLevelUpParticles();
  void TurnOffLevelUpParticles();

 private:
  void ShowInRotation(const Object* view);
  void ShowActionCam(const Object* camera);
  Sequence ReleaseActionCam();

  int _cameraToggle = 0;
  bool _delayCameraMove = false;  // the rotation holds while action cameras are in use
  SequenceId release_ = SequenceId::None;
};

// Relays the armature's animation event.
class CameraAnimationScript : public Component {
 public:
  CameraManagersScript* _cameraManagerScript = nullptr;

  void ToggleCam() {
    if (_cameraManagerScript) _cameraManagerScript->ChangeActiveStageCam();
  }
};

// Suspends the rotation while its camera is on.
class CameraRegister : public Component {
  void OnEnable() override { ++CameraManagersScript::_numberOfActiveCamera; }
  void OnDisable() override { --CameraManagersScript::_numberOfActiveCamera; }
};

}  // namespace pellumar
