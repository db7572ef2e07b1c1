// The camera rigs and the beat-em folder are made from templates on first need. Each carries one of these,
// which hands its objects to the managers and then removes itself. Whoever makes the instance writes the
// GameCore object into the static field in the same frame.
#pragma once

#include "fight/cameras/camera_manager.hpp"

namespace pellumar {

struct BeatEmLimits;

class Register_ActionCam : public Component {
 public:
  static inline Object* _actionCam_GameCORE_GameObject = nullptr;

  std::array<Object*, kActionCameraCount> _actionCam{};

 private:
  void OnEnable() override { Run(RegisterToCameraManager()); }
  Sequence RegisterToCameraManager();
};

// Its own object stays shown; the folder is a hidden child.
class Register_BeatEm : public Component {
 public:
  static inline Object* _register_BeatEm_GameCore_GameObject = nullptr;

  Object* BeatEmFolder = nullptr;
  BeatEmLimits* _thisBeatEmScript = nullptr;

 private:
  void OnEnable() override { Run(RegisterBeatEmFolder()); }
  Sequence RegisterBeatEmFolder();
};

class Register_cameraArmature : public Component, public StageCameraRig {
 public:
  static inline Object* _cameraArmature_GameCORE_GameObject = nullptr;

  Animator* _stageCamAnimator = nullptr;
  CameraAnimationScript* _cameraAnimationScript = nullptr;

 private:
  void OnEnable() override { Run(RegisterToCameraManager()); }
  Sequence RegisterToCameraManager();
};

}  // namespace pellumar
