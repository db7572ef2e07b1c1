// For work on a stage: it skips the menus and goes to the stage camera.
#pragma once

#include "fight/cameras/camera_manager.hpp"
#include "frontend/shell/soft_loader.hpp"

namespace pellumar {

class StartAtStage : public Component {
 public:
  SoftLoaderScript* _softLoader = nullptr;
  CameraManagersScript* _cameraManagerScript = nullptr;

 private:
  void Start() override {
    _softLoader->InstantiateControl_StageCam_Armature();
    Run(GetToStage());
  }

  Sequence GetToStage() {
    co_await Seconds{0.5f};
    // At a very low frame rate the armature has not registered by then.
    co_await Until{[this] { return _cameraManagerScript->_stageCamAnimator != nullptr; }};
    _softLoader->SetOfDisablingTheSelectionPage();
    _cameraManagerScript->ActivateStageCamera();
  }
};

}  // namespace pellumar
