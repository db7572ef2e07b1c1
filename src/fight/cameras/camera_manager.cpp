/*
 * Shows one camera of a group and hides the others, for the stage rotation and for the action
 * cameras. Animation events advance the rotation through `ChangeActiveStageCam`.
 * `SwitchToActionCam` holds it back, and `ReleaseActionCam` lets it go again on a timer.
 * `BackToFrontMenuCamera` ends both and returns to the menu's camera.
 */
#include "fight/cameras/camera_manager.hpp"

#include "fight/battle/battle_numbers.hpp"
#include "fight/cameras/camera_motion.hpp"
#include "platform/animation/animator.hpp"

namespace pellumar {
namespace {

// Before its rig has registered there is no such object.
void Switch(Object* object, bool on) {
  if (object) object->SetShown(on);
}

}  // namespace

void CameraManagersScript::ActivateStageCamera() {
  Switch(_playerLowCam, false);
  _selectionCam->Hide();
  _playerStillCam->Show();
  // The still view, step 1, is already on, so the next event counts to 2 and shows `views[1]`.
  _cameraToggle = 1;
  _stageCamAnimator->Enable();
  _delayCameraMove = false;
}

void CameraManagersScript::ChangeActiveStageCam() {
  if (_delayCameraMove) return;
  // A step is counted while a `CameraRegister` suspends the rotation, but not while action cameras
  // hold it. From 3, two suspended events give 5, and the next one to get through makes 6, beyond
  // the four views.
  ++_cameraToggle;
  if (_numberOfActiveCamera != 0) return;

  const std::array views = _ignoreRotateCam
                               ? std::array{_playerStillCam, _playerStillCam, _dragCam, _dragCam}
                               : std::array{_playerStillCam, _dragCam, _rotateCam, _enemyStillCam};
  const int lastStep = views.size();
  // Steps that were counted while it was suspended can carry the rotation past its end, where it stays.
  ShowInRotation(_cameraToggle <= lastStep ? views[_cameraToggle - 1] : _playerStillCam);
  if (_cameraToggle == lastStep) _cameraToggle = 0;
}

void CameraManagersScript::ShowInRotation(const Object* view) {
  for (Object* camera : {_playerStillCam, _dragCam, _rotateCam, _enemyStillCam})
    Switch(camera, camera == view);
}

void CameraManagersScript::GoToLvlUpCam() {
  _ignoreRotateCam = true;
  // From 0 the call below lands on step 1, the still view, unless the rotation is held or
  // suspended just then.
  _cameraToggle = 0;
  ChangeActiveStageCam();
}

void CameraManagersScript::ChangeToLowCam() {
  _playerLowCam->Show();
  ShowInRotation(nullptr);
}

void CameraManagersScript::SwitchToActionCam() {
  if (delayActionCam) return;
  // Without this, the release that the previous attack started would hide the new camera before
  // its second is up.
  Stop(release_);
  _delayCameraMove = true;
  ShowActionCam(ActionCam[ToggleActionCam]);
  ToggleActionCam = (ToggleActionCam + 1) % kActionCameraCount;
  release_ = Run(ReleaseActionCam());
}

void CameraManagersScript::ShowActionCam(const Object* camera) {
  for (Object* candidate : ActionCam) Switch(candidate, candidate == camera);
}

// Counted from the last switch, the action camera goes off after 1 second and the rotation may
// move after 3. New action cameras are refused from then until 3.5.
Sequence CameraManagersScript::ReleaseActionCam() {
  co_await Seconds{1};
  ShowActionCam(nullptr);
  co_await Seconds{2};
  _delayCameraMove = false;
  delayActionCam = true;
  co_await Seconds{0.5f};
  delayActionCam = false;
}

// Shakes only the action camera that is on. Call it once `Register_ActionCam` has filled
// `camShake`.
void CameraManagersScript::ShakeActionCamShake() {
  for (CamShakeScript* shake : camShake) {
    if (shake->Owner().IsActive()) shake->Enable();
  }
}

void CameraManagersScript::BackToFrontMenuCamera() {
  // Stopped first, since a release still under way would raise `delayActionCam` again after it is
  // cleared below.
  StopSequences();
  ShowActionCam(nullptr);
  ShowInRotation(nullptr);
  Switch(_playerLowCam, false);
  TurnOffLevelUpParticles();
  delayActionCam = false;
  ToggleActionCam = 0;
  if (_stageCamAnimator) _stageCamAnimator->Disable();
  // The menu starts afresh with its camera, which is still on if the battle was left before it began.
  _selectionCam->Hide();
  _selectionCam->Show();
}

void CameraManagersScript::TurnOnLevelUpParticles() {
  Switch(_camera_particles_still, true);
  Switch(_camera_particles_line, true);
  _playerAura_Big->SetShown(THEPLAYERSTATS::playerLevel != 1);
  _playerAura_Small->SetShown(THEPLAYERSTATS::playerLevel == 1);
}

void CameraManagersScript::TurnOffLevelUpParticles() {
  for (Object* effect : {_playerAura_Big, _playerAura_Small, _camera_particles_still, _camera_particles_line})
    Switch(effect, false);
}

}  // namespace pellumar
