/*
 * Keeps at most one scenery visible through ShowOnly, and remembers the fight's own stage and sky
 * so that the Reactivate methods can bring them back after the dark stage or the black sky.
 */
#include "fight/stage/stage_switcher.hpp"

#include "fight/cameras/camera_manager.hpp"
#include "fight/cameras/camera_motion.hpp"
#include "platform/render/view.hpp"

namespace pellumar {

void StageSwitcher::ShowOnly(const Scenery* scenery) {
  // Sceneries are compared by address, so the argument must point at a member; null hides them
  // all.
  _stage_dark.object->SetShown(scenery == &_stage_dark);
  for (const Scenery& stage : _stageMoldkin) stage.object->SetShown(scenery == &stage);
}

void StageSwitcher::ChooseStage(Stage stage) {
  _stage_CurrentlyUsed = &_stageMoldkin[static_cast<int>(stage)];
  ShowOnly(_stage_CurrentlyUsed);
  _skybox_Current = _stage_CurrentlyUsed->skybox;
  _skybox_Current->MakeCurrent();
}

void StageSwitcher::ActivateDarkStage() {
  ShowOnly(&_stage_dark);
  _stage_dark.skybox->MakeCurrent();
}

void StageSwitcher::DeactivateStage() {
  ShowOnly(nullptr);
  _camManager->TurnOnLevelUpParticles();
  _skybox_black->MakeCurrent();
}

void StageSwitcher::ReactivateStage() {
  // Brings back the stage only; its sky returns through ReactivateSkybox.
  if (_stage_CurrentlyUsed) _stage_CurrentlyUsed->object->Show();
  _stage_dark.object->Hide();
}

void StageSwitcher::ReactivateSkybox() {
  if (_skybox_Current) _skybox_Current->MakeCurrent();
  _camManager->TurnOffLevelUpParticles();
}

// While the dark stage stands in for the fight's own, it takes the shake too.
void StageSwitcher::MakeStageShakeActive() {
  const Scenery* shaken = _stage_dark.object->IsShown() ? &_stage_dark : _stage_CurrentlyUsed;
  // IsActive is asked as well, so a recorded stage that is hidden does not shake.
  if (shaken && shaken->object->IsActive()) shaken->shake->Restart();
}

}  // namespace pellumar
